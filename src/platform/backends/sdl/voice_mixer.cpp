#include "platform/backends/sdl/voice_mixer.h"

#include <algorithm>

namespace spellspin::platform::sdl {

VoiceMixer::Samples VoiceMixer::FromLevels(const std::vector<float>& levels) {
    Samples samples(levels.size());
    // Rounded half away from zero by hand: lround is a library call per
    // sample, a quarter of the clips' making.
    std::transform(levels.begin(), levels.end(), samples.begin(), [](float level) {
        const float scaled = std::clamp(level, -1.0f, 1.0f) * kFullScale;
        return static_cast<int16_t>(scaled < 0.0f ? scaled - 0.5f : scaled + 0.5f);
    });
    return samples;
}

void VoiceMixer::Start(SoundPlayerId player, const Samples& samples) {
    // A restart counts as the newest start: a player just heard again is the
    // last one the cap should silence.
    Stop(player);
    if (voices_.size() == kMaxVoices) {
        voices_.erase(voices_.begin());
    }
    voices_.push_back({player, &samples, 0});
}

void VoiceMixer::Stop(SoundPlayerId player) {
    std::erase_if(voices_, [player](const Voice& v) { return v.player == player; });
}

void VoiceMixer::Mix(std::span<float> out) {
    std::fill(out.begin(), out.end(), 0.0f);
    for (Voice& voice : voices_) {
        const std::size_t n = std::min(out.size(), voice.samples->size() - voice.at);
        for (std::size_t i = 0; i < n; ++i) {
            out[i] += static_cast<float>((*voice.samples)[voice.at + i]) / kFullScale;
        }
        voice.at += n;
    }
    std::erase_if(voices_, [](const Voice& v) { return v.at >= v.samples->size(); });
    // Several loud clips at once stay inside the range instead of wrapping.
    for (float& sample : out) {
        sample = std::clamp(sample, -1.0f, 1.0f);
    }
}

}  // namespace spellspin::platform::sdl
