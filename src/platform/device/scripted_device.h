#pragma once

#include <string>
#include <vector>

#include "platform/device/device.h"

namespace spellspin::platform {

class Scheduler;

// A device for the script driver and tests: the network is on or off as
// told, and the clock reads the date and time it was set to, running on
// with the scheduler's running time from then.
class ScriptedDevice final : public Device {
public:
    explicit ScriptedDevice(const Scheduler& scheduler) : scheduler_(scheduler) {}

    bool InternetReachable() const override { return reachable_; }
    std::string PlatformName() const override { return platform_; }
    LocalDateTime Now() const override;
    // The set date and time read as if the device's zone were UTC.
    int64_t SecondsSinceEpoch() const override;
    // Records the address instead of opening it.
    bool OpenUrl(std::string_view url) override;

    void SetReachable(bool reachable) { reachable_ = reachable; }
    void SetNow(const LocalDateTime& now);
    // The addresses opened since the last call.
    std::vector<std::string> DrainOpened();

private:
    const Scheduler& scheduler_;
    bool reachable_ = true;
    std::string platform_ = "Headless";
    LocalDateTime setTo_{{2025, 1, 1}, 12, 0, 0};
    int64_t setAtUs_ = 0;
    std::vector<std::string> opened_;
};

}  // namespace spellspin::platform
