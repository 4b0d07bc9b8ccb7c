#pragma once

#include <map>
#include <set>
#include <string>

#include "platform/audio/audio.h"
#include "platform/audio/clip_synth.h"

namespace spellspin::platform {
class Log;
}

namespace spellspin::platform::web {

// The game's clips through WebAudio, synthesised from the same note tables
// as on the desktop. A clip is made the first time it plays, at the rate of
// the page's audio, so the game starts without waiting for all of them.
// Browsers start sound only after the player's first touch: until then
// clips play silently.
class WebAudio final : public Audio {
public:
    explicit WebAudio(Log& log);

    void Play(std::string_view clip) override;

private:
    Log& log_;
    std::map<std::string, ClipSource, std::less<>> sources_;
    std::set<std::string, std::less<>> unknown_;
};

}  // namespace spellspin::platform::web
