#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/audio/audio.h"
#include "platform/audio/clip_synth.h"

namespace spellspin::platform {
class Log;
}

namespace spellspin::platform::web {

// The clips the program hands in, through WebAudio, synthesised from the
// same note tables as on the desktop. A clip is made the first time it plays, at the rate of
// the page's audio, so the game starts without waiting for all of them.
// Browsers start sound only after the player's first touch: until then
// clips play silently. Each sound player is one source node of the page at
// a time, so a player given a new clip stops its previous one.
class WebAudio final : public Audio {
public:
    WebAudio(Log& log, std::vector<ClipSource> clips);

    void Play(SoundPlayerId player, std::string_view clip) override;
    void Stop(SoundPlayerId player) override;

private:
    Log& log_;
    std::map<std::string, ClipSource, std::less<>> sources_;
    std::set<std::string, std::less<>> unknown_;
};

}  // namespace spellspin::platform::web
