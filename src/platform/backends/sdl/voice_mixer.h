#pragma once

#include <cstddef>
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

    // The samples must outlive the voice: they are the synthesised clips the
    // audio keeps for the whole game.
    void Start(SoundPlayerId player, const std::vector<float>& samples);
    void Stop(SoundPlayerId player);
    // Fills `out` with the voices' next samples, clamped to [-1, 1]; a voice
    // that reaches its clip's end is gone.
    void Mix(std::span<float> out);
    std::size_t voices() const { return voices_.size(); }

private:
    struct Voice {
        SoundPlayerId player;
        const std::vector<float>* samples;
        std::size_t at;
    };
    // Oldest start first.
    std::vector<Voice> voices_;
};

}  // namespace spellspin::platform::sdl
