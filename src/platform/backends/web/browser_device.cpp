#include "platform/backends/web/browser_device.h"

#include <emscripten.h>

#include <array>
#include <chrono>
#include <string>

namespace spellspin::platform::web {

namespace {

EM_JS(int, spellspin_online, (), { return navigator.onLine ? 1 : 0; });

// The phone's local year, month, day, hour, minute and second.
EM_JS(void, spellspin_local_now, (int* out), {
    var d = new Date();
    var parts = [d.getFullYear(), d.getMonth() + 1, d.getDate(), d.getHours(), d.getMinutes(), d.getSeconds()];
    for (var i = 0; i < parts.length; ++i) HEAP32[(out >> 2) + i] = parts[i];
});

EM_JS(void, spellspin_open_tab, (const char* url), { window.open(UTF8ToString(url), "_blank", "noopener"); });

}  // namespace

bool BrowserDevice::InternetReachable() const { return spellspin_online() != 0 && !health_.lastFailed; }

LocalDateTime BrowserDevice::Now() const {
    std::array<int, 6> p{};
    spellspin_local_now(p.data());
    return {{p[0], p[1], p[2]}, p[3], p[4], p[5]};
}

int64_t BrowserDevice::SecondsSinceEpoch() const {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

bool BrowserDevice::OpenUrl(std::string_view url) {
    if (!IsOpenableUrl(url)) {
        return false;
    }
    // With "noopener" the browser gives no handle back, so an opened tab
    // and a blocked one look the same: the address was handed over.
    spellspin_open_tab(std::string(url).c_str());
    return true;
}

}  // namespace spellspin::platform::web
