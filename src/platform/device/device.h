#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/device/local_time.h"

namespace spellspin::platform {

// What the game asks of the device it runs on.
class Device {
public:
    virtual ~Device() = default;

    virtual bool InternetReachable() const = 0;
    // "Android" on an Android phone; the game tells only that one apart.
    virtual std::string PlatformName() const = 0;
    virtual LocalDateTime Now() const = 0;
    // Seconds since 1970 on the device's clock, whatever its time zone: what
    // tells how much time really passed between two local readings.
    virtual int64_t SecondsSinceEpoch() const = 0;
    // Opens an http or https address in the browser; false when the address
    // is refused or the browser could not be started.
    virtual bool OpenUrl(std::string_view url) = 0;
};

// Only http and https addresses without blanks or control characters are
// opened: anything else could start another program.
bool IsOpenableUrl(std::string_view url);

}  // namespace spellspin::platform
