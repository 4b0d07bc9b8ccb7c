/*
 * Runs a clock from a set reading plus the scheduler's time since then, and records accepted
 * addresses until they are drained.
 */
#include "platform/device/scripted_device.h"

#include <utility>

#include "platform/time/scheduler.h"

namespace spellspin::platform {

LocalDateTime ScriptedDevice::Now() const {
    // Whole seconds only: 1,999,999 microseconds after SetNow the clock has moved on by 1.
    return AddSeconds(setTo_, (scheduler_.RunningTimeUs() - setAtUs_) / 1'000'000);
}

int64_t ScriptedDevice::SecondsSinceEpoch() const { return SecondsSinceEpochInUtc(Now()); }

bool ScriptedDevice::OpenUrl(std::string_view url) {
    if (!IsOpenableUrl(url)) {
        return false;
    }
    opened_.emplace_back(url);
    return true;
}

void ScriptedDevice::SetNow(const LocalDateTime& now) {
    setTo_ = now;
    setAtUs_ = scheduler_.RunningTimeUs();
}

std::vector<std::string> ScriptedDevice::DrainOpened() { return std::exchange(opened_, {}); }

}  // namespace spellspin::platform
