#pragma once

#include <string_view>

#include "platform/audio/audio.h"

namespace spellspin::platform {

// Plays every clip on one audio and hands it to a second as well: a script
// run in the game's window is heard through the speakers and reads the same
// clips as a run without one.
class TeeAudio final : public Audio {
public:
    TeeAudio(Audio& heard, Audio& recorded) : heard_(heard), recorded_(recorded) {}

    void Play(SoundPlayerId player, std::string_view clip) override {
        heard_.Play(player, clip);
        recorded_.Play(player, clip);
    }

    void Stop(SoundPlayerId player) override {
        heard_.Stop(player);
        recorded_.Stop(player);
    }

private:
    Audio& heard_;
    Audio& recorded_;
};

}  // namespace spellspin::platform
