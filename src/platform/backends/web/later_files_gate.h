#pragma once

#include <string_view>

#include "platform/screens/screen_gate.h"

namespace spellspin::platform::web {

// The game and game-over screens wait for what the page fetches after the
// first screen (later.js): their layouts, the word list and the code the
// menu never runs. The page tells the player what is still coming, or why
// it could not come.
class LaterFilesGate final : public ScreenGate {
public:
    State Check(std::string_view screen) override;
};

}  // namespace spellspin::platform::web
