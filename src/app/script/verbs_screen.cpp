/*
 * Registers the script verbs that change the screen, run an operation on it, type into a field and
 * let game time pass. The handlers index their arguments without checking, so the count given at
 * registration has to cover what each one reads. A command answers with an error text, or with
 * nothing when it worked.
 */
#include "app/script/script_driver.h"

#include "app/script/driver_text.h"
#include "platform/input/typing.h"
#include "platform/screens/screen.h"
#include "platform/time/frame_clock.h"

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
            return "no operation " + QuoteToken(a[0]) + " on the screen \"" + screen.name() + "\"";
        }
        // The operation may ask for another screen, so the pending change is applied before the
        // next command reads the screen. If that fails, its error becomes this verb's.
        target->RunOperation(a[0]);
        return engine_.screens().ApplyPending();
    });
    Command("type", 2, [this](const Args& a) -> std::optional<std::string> {
        UiObject& o = Object(a[0]);
        if (!o.input) {
            return QuoteToken(a[0]) + " is not an input field";
        }
        if (!o.input->interactable) {
            return QuoteToken(a[0]) + " is not interactable";
        }
        // Cleared first, so the new text replaces the old instead of being added to it.
        o.input->text.clear();
        platform::TypeInto(*o.input, a[1]);
        return std::nullopt;
    });
    Command("frames", 1, [this](const Args& a) -> std::optional<std::string> {
        // Widened before multiplying, so the limit is worked out in 64 bits.
        constexpr int64_t kMaxFrames = int64_t{kMaxRunSeconds} * platform::FrameClock::kFramesPerSecond;
        const int32_t n = ParseInt(a[0]);
        if (n < 0 || n > kMaxFrames) {
            return "frames needs a count from 0 to " + std::to_string(kMaxFrames);
        }
        RunFrames(n);
        return std::nullopt;
    });
    Command("wait", 1, [this](const Args& a) -> std::optional<std::string> {
        const std::optional<double> seconds = ParseSeconds(a[0]);
        // Text that ParseSeconds refuses arrives here as an empty optional; the limit itself is
        // still accepted.
        if (!seconds || *seconds > kMaxRunSeconds) {
            return "wait needs decimal seconds from 0 to " + std::to_string(kMaxRunSeconds) + ", not " +
                   QuoteToken(a[0]);
        }
        RunSeconds(*seconds);
        return std::nullopt;
    });
}

}  // namespace spellspin::app
