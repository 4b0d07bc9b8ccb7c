#include "platform/backends/sdl/focus_pause.h"

#include "platform/time/scheduler.h"

namespace spellspin::platform::sdl {

void FocusPause::Leave(Scheduler& scheduler) {
    if (paused_) {
        return;
    }
    paused_ = true;
    before_ = scheduler.TimeScale();
    scheduler.SetTimeScale(0.0);
}

void FocusPause::Return(Scheduler& scheduler) {
    if (!paused_) {
        return;
    }
    paused_ = false;
    // The game may have set a time scale of its own while the window was
    // away (a sign-in finishing); that one stands.
    if (scheduler.TimeScale() == 0.0) {
        scheduler.SetTimeScale(before_);
    }
}

}  // namespace spellspin::platform::sdl
