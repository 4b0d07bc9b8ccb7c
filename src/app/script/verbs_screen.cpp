#include "app/script/script_driver.h"

#include <cmath>
#include <cstdlib>

#include "app/script/driver_text.h"
#include "platform/screens/screen.h"

namespace spellspin::app {

using platform::UiObject;

void ScriptDriver::RegisterScreenVerbs() {
    Command("open", 1, [this](const Args& a) -> std::optional<std::string> {
        engine_.screens().Open(a[0]);
        return engine_.screens().ApplyPending();
    });
    Query("screen", 0, [this](const Args&) {
        platform::Screen* s = engine_.screens().current();
        return s != nullptr ? s->name() : std::string("none");
    });
    Command("call", 1, [this](const Args& a) -> std::optional<std::string> {
        platform::Screen& screen = CurrentScreen();
        platform::Behaviour* target = screen.ResolveOperation(screen.root(), a[0]);
        if (target == nullptr) {
            return "no operation \"" + a[0] + "\" on the screen \"" + screen.name() + "\"";
        }
        target->RunOperation(a[0]);
        return engine_.screens().ApplyPending();
    });
    Command("type", 2, [this](const Args& a) -> std::optional<std::string> {
        UiObject& o = Object(a[0]);
        if (!o.input) {
            return "\"" + a[0] + "\" is not an input field";
        }
        o.input->text = a[1];
        return std::nullopt;
    });
    Command("frames", 1, [this](const Args& a) -> std::optional<std::string> {
        const int32_t n = ParseInt(a[0]);
        if (n < 0) {
            return "frames needs a count of 0 or more";
        }
        RunFrames(n);
        return std::nullopt;
    });
    Command("wait", 1, [this](const Args& a) -> std::optional<std::string> {
        char* end = nullptr;
        const double seconds = std::strtod(a[0].c_str(), &end);
        if (end == a[0].c_str() || *end != '\0' || !(seconds >= 0.0) || seconds > 1e6) {
            return "wait needs a number of seconds from 0 to 1000000";
        }
        RunSeconds(seconds);
        return std::nullopt;
    });
}

}  // namespace spellspin::app
