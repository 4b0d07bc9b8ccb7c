#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <SDL.h>

#include "platform/audio/audio.h"

namespace spellspin::platform {
class Log;
}

namespace spellspin::platform::sdl {

// The game's clips, synthesised as the game starts, played through SDL audio.
// Clips overlap: each play is a voice of its own, mixed as the device asks.
// Without an audio device the game plays silently and says so once.
class SdlAudio final : public Audio {
public:
    static constexpr int kSampleRate = 44100;
    // More voices at once than this and the oldest stops.
    static constexpr std::size_t kMaxVoices = 16;

    explicit SdlAudio(Log& log);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    void Play(std::string_view clip) override;

private:
    struct Voice {
        const std::vector<float>* samples;
        std::size_t at;
    };

    static void Callback(void* self, Uint8* stream, int bytes);
    void Mix(float* out, std::size_t count);

    Log& log_;
    std::map<std::string, std::vector<float>, std::less<>> clips_;
    std::vector<std::string> unknown_;
    // Touched by the device's thread under the device lock only.
    std::vector<Voice> voices_;
    SDL_AudioDeviceID device_ = 0;
    bool audioStarted_ = false;
};

}  // namespace spellspin::platform::sdl
