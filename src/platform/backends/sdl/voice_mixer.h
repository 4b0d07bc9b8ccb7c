#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/audio/audio.h"

namespace spellspin::platform::sdl {

// The desktop's voices, one per sound player, summed into the device's
// buffer. A player given a clip while it still sounds starts over with the
// new one; players sound together, up to kMaxVoices of them, beyond which
// the one that started longest ago stops. Knows nothing of the device, so
// its rules hold without one; the caller keeps the device's thread out.
class VoiceMixer {
public:
    static constexpr std::size_t kMaxVoices = 16;
    // A clip's samples, kept in 16 bits: as floats the game's clips were the
    // largest thing the window held (4.7 MB), and a sum of 16-bit voices
    // sounds as the floats did.
    using Samples = std::vector<int16_t>;
    // The level a sample of 1 stands for.
    static constexpr float kFullScale = 32767.0f;

    // Samples from -1 to 1 in 16 bits, rounded, clamped to the range.
    static Samples FromLevels(const std::vector<float>& levels);

    // The samples must outlive the voice: they are the synthesised clips the
    // audio keeps for the whole game.
    void Start(SoundPlayerId player, const Samples& samples);
    void Stop(SoundPlayerId player);
    // Fills `out` with the voices' next samples, clamped to [-1, 1]; a voice
    // that reaches its clip's end is gone.
    void Mix(std::span<float> out);
    std::size_t voices() const { return voices_.size(); }

private:
    struct Voice {
        SoundPlayerId player;
        const Samples* samples;
        std::size_t at;
    };
    // Oldest start first.
    std::vector<Voice> voices_;
};

}  // namespace spellspin::platform::sdl
