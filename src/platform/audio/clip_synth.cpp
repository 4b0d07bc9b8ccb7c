/*
 * Renders a table of notes into mono samples, one note after another. Each note's length in
 * samples comes from its beats and the tempo, and each sample is the waveform at the current
 * phase, scaled by an envelope and the volume.
 */
#include "platform/audio/clip_synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace spellspin::platform {

namespace {

constexpr float kAttackSeconds = 0.004f;
// Each note ends on a short fade, so joined notes never click.
constexpr float kReleaseSeconds = 0.012f;

// Equal temperament around A at 440 Hz, note 69: twelve semitones double the pitch, so note 81
// gives 880 and note 57 gives 220.
float Frequency(int32_t midi) { return 440.0f * std::pow(2.0f, static_cast<float>(midi - 69) / 12.0f); }

// The phase is a fraction of one cycle, from 0 up to but not including 1.
float Sample(Wave wave, float phase) {
    switch (wave) {
        case Wave::Sine: return std::sin(2.0f * std::numbers::pi_v<float> * phase);
        case Wave::Triangle: return 4.0f * std::fabs(phase - 0.5f) - 1.0f;
        // The square and the saw are quieter than they measure: they are loud.
        case Wave::Square: return phase < 0.5f ? 0.6f : -0.6f;
        case Wave::Pulse: return phase < 0.25f ? 0.6f : -0.6f;
        case Wave::Saw: return 0.7f * (2.0f * phase - 1.0f);
    }
    return 0.0f;
}

}  // namespace

Clip Synthesise(const ClipSource& source, int32_t sampleRate) {
    Clip clip{source.id, {}};
    const auto rate = static_cast<float>(sampleRate);
    const Timbre& t = source.timbre;
    for (const Note& note : source.notes) {
        // One beat of 0.1 s at 44100 samples a second gives 4410 samples.
        const auto count = static_cast<std::size_t>(std::lround(note.beats * t.secondsPerBeat * rate));
        if (note.midi == 0) {
            clip.samples.insert(clip.samples.end(), count, 0.0f);
            continue;
        }
        const float step = Frequency(note.midi) / rate;
        float phase = 0.0f;
        for (std::size_t i = 0; i < count; ++i) {
            const float at = static_cast<float>(i) / rate;
            const float left = static_cast<float>(count - i) / rate;
            // The lower of the two ramps wins, so a note shorter than 16 ms never reaches full
            // level.
            const float envelope = std::min({1.0f, at / kAttackSeconds, left / kReleaseSeconds}) *
                                   std::exp(-t.decayPerSecond * at);
            clip.samples.push_back(t.volume * envelope * Sample(t.wave, phase));
            phase += step;
            // Dropping the whole cycles keeps the phase in the range Sample expects.
            phase -= std::floor(phase);
        }
    }
    return clip;
}

}  // namespace spellspin::platform
