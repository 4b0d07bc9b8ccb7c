#pragma once

namespace spellspin::platform {
class Scheduler;
}

namespace spellspin::platform::sdl {

// A window sent to the background stops the game's clock, as a phone pauses
// a game it hides, and starts it again as it was when the window returns.
class FocusPause {
public:
    void Leave(Scheduler& scheduler);
    void Return(Scheduler& scheduler);
    bool paused() const { return paused_; }

private:
    bool paused_ = false;
    double before_ = 1.0;
};

}  // namespace spellspin::platform::sdl
