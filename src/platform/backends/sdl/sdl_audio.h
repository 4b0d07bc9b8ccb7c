#pragma once

#include <future>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <SDL.h>

#include "platform/audio/audio.h"
#include "platform/audio/clip_synth.h"
#include "platform/backends/sdl/voice_mixer.h"

namespace spellspin::platform {
class Log;
}

namespace spellspin::platform::sdl {

// The clips the program hands in, synthesised as the game starts, played
// through SDL audio. They are made on a thread of their own while the window
// opens (a seventh of the work before the first frame) and taken at the
// first sound. The device is opened once the window shows its first picture
// (finding and opening it was a twentieth of the time before it); a sound
// the game starts before then begins as the device opens.
// Each sound player has a voice of its own (see VoiceMixer), mixed as the
// device asks. Without an audio device the game plays silently and says so
// once.
class SdlAudio final : public Audio {
public:
    static constexpr int kSampleRate = 44100;

    SdlAudio(Log& log, const std::vector<ClipSource>& clips);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    // Opens the audio device, the first time only.
    void Open();
    void Play(SoundPlayerId player, std::string_view clip) override;
    void Stop(SoundPlayerId player) override;

private:
    using ClipMap = std::map<std::string, VoiceMixer::Samples, std::less<>>;

    void OpenDevice();
    static void Callback(void* self, Uint8* stream, int bytes);
    const ClipMap& Clips();

    Log& log_;
    std::future<ClipMap> synthesising_;
    ClipMap clips_;
    std::vector<std::string> unknown_;
    // Touched by the device's thread under the device lock only.
    VoiceMixer mixer_;
    SDL_AudioDeviceID device_ = 0;
    bool opened_ = false;
    // What plays once the device opens: a player and its clip.
    std::vector<std::pair<SoundPlayerId, std::string>> waiting_;
    bool audioStarted_ = false;
};

}  // namespace spellspin::platform::sdl
