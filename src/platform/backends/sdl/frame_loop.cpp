/*
 * Paces the engine by the clock and SDL's event queue. Each round of Run sleeps in WaitForEvents
 * until NextFrameUs, unless the picture moves and the window's vsync does the pacing, and then
 * runs one frame with the time since the last. The backend's flags steer every round, and events
 * taken from the queue here go to its Handle.
 */
#include "platform/backends/sdl/frame_loop.h"

#include <algorithm>

#include "platform/backends/sdl/sdl_backend.h"
#include "platform/engine.h"

namespace spellspin::platform::sdl {

int64_t FrameLoop::NowUs() const {
    return static_cast<int64_t>(SDL_GetPerformanceCounter() * 1'000'000 / SDL_GetPerformanceFrequency());
}

bool FrameLoop::EndsStillWait(const SDL_Event& event) {
    switch (event.type) {
        case SDL_WINDOWEVENT: return false;
        case SDL_MOUSEMOTION: return (event.motion.state & SDL_BUTTON_LMASK) != 0;
        default: return true;
    }
}

void FrameLoop::WaitForEvents(int64_t untilUs) {
    for (int64_t now = NowUs(); now < untilUs; now = NowUs()) {
        SDL_Event event;
        // Rounded up to whole milliseconds, so the wait does not end early: 1,500 us left gives
        // (1,500 + 999) / 1,000 = 2 ms.
        const int ms = static_cast<int>(std::max<int64_t>(1, (untilUs - now + 999) / 1000));
        if (SDL_WaitEventTimeout(&event, ms) == 0) {
            return;
        }
        backend_.Handle(event);
        // Input is answered in the next frame at once, not at the timeout.
        if (event.type != SDL_WINDOWEVENT && event.type != SDL_MOUSEMOTION) {
            return;
        }
    }
}

int64_t FrameLoop::NextFrameUs(int64_t lastUs) const {
    if (!backend_.still()) {
        return lastUs + kFrameUs;
    }
    // The scheduler can lengthen the wait but not shorten it below one frame: 5,000 us still gives
    // 16,666.
    return lastUs + std::max(kFrameUs, engine_.services().scheduler().StillWaitUs());
}

int64_t FrameLoop::Run(int64_t maxFrames) {
    int64_t frames = 0;
    int64_t last = NowUs();
    while (!backend_.quitRequested() && (maxFrames < 0 || frames < maxFrames)) {
        if (backend_.minimised()) {
            SDL_Event event;
            if (SDL_WaitEvent(&event) != 0) {
                backend_.Handle(event);
            }
            // The time spent away is not played on return.
            last = NowUs();
            continue;
        }
        // Read before the wait, as events handled there may change it: the catch-up has to match
        // how this round slept.
        const bool still = backend_.still();
        if (still || !backend_.window().vsync()) {
            WaitForEvents(NextFrameUs(last));
        }
        const int64_t now = NowUs();
        engine_.RunFrame(now - last, still ? Engine::CatchUp::Whole : Engine::CatchUp::Bounded);
        last = now;
        // The start-up figure of bench/desktop is read from this line.
        if (++frames == 1) {
            engine_.log().Info("first frame shown");
        }
    }
    return frames;
}

}  // namespace spellspin::platform::sdl
