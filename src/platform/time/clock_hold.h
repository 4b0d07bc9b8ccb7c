#pragma once

#include "platform/time/scheduler.h"

namespace spellspin::platform {

// The game clock, stopped while an outside service's screens cover the game
// and running again when the game shows. A hold still in place when its
// owner ends is released, so a menu that closes while covered never leaves
// the next screen frozen.
class ClockHold {
public:
    ClockHold() = default;
    ClockHold(const ClockHold&) = delete;
    ClockHold& operator=(const ClockHold&) = delete;
    ~ClockHold() {
        if (scheduler_ != nullptr) {
            scheduler_->SetTimeScale(1.0);
        }
    }

    void Set(Scheduler& scheduler, bool stopped) {
        scheduler.SetTimeScale(stopped ? 0.0 : 1.0);
        scheduler_ = stopped ? &scheduler : nullptr;
    }

private:
    Scheduler* scheduler_ = nullptr;
};

}  // namespace spellspin::platform
