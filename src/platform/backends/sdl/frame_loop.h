#pragma once

#include <cstdint>

#include <SDL.h>

namespace spellspin::platform {
class Engine;
}

namespace spellspin::platform::sdl {

class SdlBackend;

// Runs the game in its window until the player closes it, or for a number of
// frames. A frame follows the display's refresh when presenting waits for it,
// else the loop holds 60 a second. A still picture is not painted again and
// the loop sleeps in the event queue until input arrives or the next delayed
// call is due (Scheduler::StillWaitUs), then runs every update it slept
// through; so an idle screen costs next to nothing. A minimised window sleeps
// until it returns.
class FrameLoop {
public:
    static constexpr int64_t kFrameUs = 1'000'000 / 60;

    // Whether an event taken while the picture stands still is answered at
    // once: input is, a change to the window and a hovering mouse are not.
    // A drag with the button held moves what is under it, so its motion
    // ends the wait as a finger's does.
    static bool EndsStillWait(const SDL_Event& event);

    FrameLoop(Engine& engine, SdlBackend& backend) : engine_(engine), backend_(backend) {}

    // Frames run; stops after `maxFrames` when that is not negative.
    int64_t Run(int64_t maxFrames);

private:
    int64_t NowUs() const;
    // The time the next frame is due, from the last one.
    int64_t NextFrameUs(int64_t lastUs) const;
    void WaitForEvents(int64_t untilUs);

    Engine& engine_;
    SdlBackend& backend_;
};

}  // namespace spellspin::platform::sdl
