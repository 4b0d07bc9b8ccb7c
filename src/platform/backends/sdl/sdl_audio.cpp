#include "platform/backends/sdl/sdl_audio.h"

#include <algorithm>

#include "platform/audio/clip_synth.h"
#include "platform/log/log.h"

namespace spellspin::platform::sdl {

SdlAudio::SdlAudio(Log& log, const std::vector<ClipSource>& clips)
    : log_(log), synthesising_(std::async(std::launch::async, [sources = clips] {
          ClipMap made;
          for (const ClipSource& source : sources) {
              Clip clip = Synthesise(source, kSampleRate);
              made.emplace(std::move(clip.id), VoiceMixer::FromLevels(clip.samples));
          }
          return made;
      })) {}

void SdlAudio::Open() {
    if (opened_) {
        return;
    }
    opened_ = true;
    OpenDevice();
    // Without a device the clips are still looked up, so an unknown one is told.
    for (auto& [player, clip] : std::exchange(waiting_, {})) {
        Play(player, clip);
    }
}

void SdlAudio::OpenDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log_.Warn(std::string("no sound: SDL audio does not start (") + SDL_GetError() + "); the game plays silently");
        return;
    }
    audioStarted_ = true;
    SDL_AudioSpec want{};
    want.freq = kSampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    want.samples = 512;  // about 12 ms: a tap is heard at once
    want.callback = &SdlAudio::Callback;
    want.userdata = this;
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    if (device_ == 0) {
        log_.Warn(std::string("no sound: no audio device (") + SDL_GetError() + "); the game plays silently");
        return;
    }
    SDL_PauseAudioDevice(device_, 0);
}

SdlAudio::~SdlAudio() {
    if (device_ != 0) {
        SDL_CloseAudioDevice(device_);
    }
    if (audioStarted_) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

// A clip that cannot sound still ends what the player sounded: the player
// holds the new clip now, and the old one is not what the game asked for.
void SdlAudio::Play(SoundPlayerId player, std::string_view clip) {
    if (!opened_) {
        std::erase_if(waiting_, [player](const auto& waiting) { return waiting.first == player; });
        waiting_.emplace_back(player, clip);
        return;
    }
    const ClipMap& clips = Clips();
    auto it = clips.find(clip);
    if (it == clips.end()) {
        if (!clip.empty() && std::find(unknown_.begin(), unknown_.end(), clip) == unknown_.end()) {
            unknown_.emplace_back(clip);
            log_.Warn("no clip \"" + std::string(clip) + "\" to play");
        }
        Stop(player);
        return;
    }
    if (device_ == 0) {
        return;
    }
    SDL_LockAudioDevice(device_);
    mixer_.Start(player, it->second);
    SDL_UnlockAudioDevice(device_);
}

const SdlAudio::ClipMap& SdlAudio::Clips() {
    if (synthesising_.valid()) {
        clips_ = synthesising_.get();
    }
    return clips_;
}

void SdlAudio::Stop(SoundPlayerId player) {
    std::erase_if(waiting_, [player](const auto& waiting) { return waiting.first == player; });
    if (device_ == 0) {
        return;
    }
    SDL_LockAudioDevice(device_);
    mixer_.Stop(player);
    SDL_UnlockAudioDevice(device_);
}

void SdlAudio::Callback(void* self, Uint8* stream, int bytes) {
    // Called on the device's thread with the device locked.
    static_cast<SdlAudio*>(self)->mixer_.Mix(
        std::span(reinterpret_cast<float*>(stream), static_cast<std::size_t>(bytes) / sizeof(float)));
}

}  // namespace spellspin::platform::sdl
