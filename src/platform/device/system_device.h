#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "platform/device/device.h"

namespace spellspin::platform {

// The machine the game runs on. The internet counts as reachable when a
// network interface other than loopback is up, or when the game server is on
// this machine itself.
class SystemDevice final : public Device {
public:
    explicit SystemDevice(const std::string& serverUrl);
    ~SystemDevice() override;
    SystemDevice(const SystemDevice&) = delete;
    SystemDevice& operator=(const SystemDevice&) = delete;

    bool InternetReachable() const override;
    std::string PlatformName() const override;
    LocalDateTime Now() const override;
    int64_t SecondsSinceEpoch() const override;
    // Starts xdg-open with the address as its one argument, never through a
    // shell, so nothing in the address is read as a command.
    bool OpenUrl(std::string_view url) override;

private:
    void ReapFinished();

    bool serverOnLoopback_;
    std::vector<pid_t> children_;
};

// Whether an interface other than loopback is up with an internet address.
bool AnyOutsideInterfaceUp();

}  // namespace spellspin::platform
