#include "app/script/script_driver.h"

#include <charconv>

#include "app/script/driver_text.h"
#include "app/script/taps.h"
#include "platform/dialogs/dialogs.h"
#include "platform/screens/screen.h"

namespace spellspin::app {

namespace {

// The display rates a phone or a monitor may run at.
constexpr int32_t kMinRate = 1;
constexpr int32_t kMaxRate = 1000;

float ParseCoordinate(const std::string& text) {
    float value = 0.0f;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value, std::chars_format::fixed);
    if (error != std::errc{} || stop != end) {
        throw DriverError{QuoteToken(text) + " is not a canvas coordinate"};
    }
    return value;
}

std::string DescribeDialog(const platform::Dialog& d) {
    std::string out = d.title + " | " + d.message;
    for (const auto& button : d.buttons) {
        out += " | " + button.label;
    }
    return out;
}

}  // namespace

void ScriptDriver::RegisterInputVerbs() {
    Command("press", 1, [this](const Args& a) -> std::optional<std::string> {
        CurrentScreen();
        return TapObject(engine_, *host_, Object(a[0]));
    });
    Command("tap", 2, [this](const Args& a) -> std::optional<std::string> {
        return TapCanvas(engine_, *host_, ParseCoordinate(a[0]), ParseCoordinate(a[1]));
    });
    Command("rate", 1, [this](const Args& a) -> std::optional<std::string> {
        const int32_t hz = ParseInt(a[0]);
        if (hz < kMinRate || hz > kMaxRate) {
            return "rate needs a display rate of " + std::to_string(kMinRate) + " to " + std::to_string(kMaxRate) +
                   " Hz";
        }
        scripted_.clock().SetRate(hz);
        return std::nullopt;
    });
    Query("dialog", 0, [this](const Args&) {
        const platform::Dialog* open = engine_.dialogs().Current();
        return open != nullptr ? DescribeDialog(*open) : std::string("none");
    });
    Command("choose", 1, [this](const Args& a) -> std::optional<std::string> {
        if (auto error = engine_.dialogs().Choose(a[0])) {
            return error;
        }
        engine_.RunFrame(0);
        return std::nullopt;
    });
}

}  // namespace spellspin::app
