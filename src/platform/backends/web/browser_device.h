#pragma once

#include "platform/backends/web/fetch_web_requests.h"
#include "platform/device/device.h"

namespace spellspin::platform::web {

// The browser as the game's device: the internet is reachable while the
// browser says it is online and the last request reached its server; the
// date is the phone's local one; addresses open in a new tab.
class BrowserDevice final : public Device {
public:
    explicit BrowserDevice(const RequestHealth& health) : health_(health) {}

    bool InternetReachable() const override;
    std::string PlatformName() const override { return "Web"; }
    LocalDateTime Now() const override;
    int64_t SecondsSinceEpoch() const override;
    bool OpenUrl(std::string_view url) override;

private:
    const RequestHealth& health_;
};

}  // namespace spellspin::platform::web
