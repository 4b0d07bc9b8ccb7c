#pragma once

#include <string_view>

namespace spellspin::platform {

// Whether a screen's files are all here yet. The browser fetches what the
// first screen does not need only after drawing it; a screen that needs any
// of that waits at its gate, which tells the player why.
class ScreenGate {
public:
    enum class State {
        kOpen,
        // Asked again each frame until the files have come.
        kWaiting,
        // They could not be fetched: the request is dropped, and asking
        // again fetches them again.
        kRefused,
    };

    virtual ~ScreenGate() = default;
    virtual State Check(std::string_view screen) = 0;
};

}  // namespace spellspin::platform
