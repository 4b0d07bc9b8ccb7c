/*
 * Registers the verbs that stand in for the player: taps, keys, the display rate and the answer to
 * a dialog, along with queries for the key focus and the open dialog. Taps and keys are queued at
 * the host, and a frame of zero length then lets the game handle them before the next script line
 * runs. The queries run no frame themselves and answer "none" when there is nothing to name.
 */
#include "app/script/script_driver.h"

#include <algorithm>
#include <charconv>

#include "app/script/driver_text.h"
#include "app/script/key_names.h"
#include "app/script/taps.h"
#include "platform/dialogs/dialogs.h"
#include "platform/engine.h"
#include "platform/screens/screen.h"

namespace spellspin::app {

namespace {

// The display rates a phone or a monitor may run at.
constexpr int32_t kMinRate = 1;
constexpr int32_t kMaxRate = 1000;

float ParseCoordinate(const std::string& text) {
    float value = 0.0f;
    const char* end = text.data() + text.size();
    // The whole text has to be used up: 12.5 passes, while 12px is refused, and so is 1e3, because
    // the fixed format stops at the exponent.
    const auto [stop, error] = std::from_chars(text.data(), end, value, std::chars_format::fixed);
    if (error != std::errc{} || stop != end) {
        throw DriverError{QuoteToken(text) + " is not a canvas coordinate"};
    }
    return value;
}

// A dialog titled Quit that asks Sure? with the buttons Yes and No becomes Quit | Sure? | Yes |
// No.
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
        // Both ends are allowed; a rate of zero, which gives no frame length, is refused before it
        // reaches the clock.
        if (hz < kMinRate || hz > kMaxRate) {
            return "rate needs a display rate of " + std::to_string(kMinRate) + " to " + std::to_string(kMaxRate) +
                   " Hz";
        }
        scripted_.clock().SetRate(hz);
        return std::nullopt;
    });
    Command("key", 1, [this](const Args& a) -> std::optional<std::string> {
        const auto key = KeyNamed(a[0]);
        if (!key) {
            return QuoteToken(a[0]) + " is not a key: the keys are " + KeyNames();
        }
        // While a field takes the typing, a letter or the space also types
        // itself, as the system's text input sends it.
        const bool typing = std::any_of(engine_.CurrentDrawList().inputs.begin(), engine_.CurrentDrawList().inputs.end(),
                                        [](const platform::draw::InputPart& part) { return part.focused; });
        const bool types = key->key == platform::Key::Letter || key->key == platform::Key::Space;
        // With a focused field, a letter sends its own text and the space key a blank; other keys
        // send an empty text, as does every key when no field is focused.
        const std::string text = !typing || !types ? "" : key->key == platform::Key::Space ? " " : key->text;
        if (auto failed = host_->QueueKey(*key, text)) {
            return failed;
        }
        engine_.RunFrame(0);
        return std::nullopt;
    });
    Query("focus", 0, [this](const Args&) {
        const platform::draw::Item* focused = engine_.FocusedItem();
        return focused != nullptr ? focused->object->name() : std::string("none");
    });
    Query("focus-order", 0, [this](const Args&) {
        std::string names;
        for (const platform::draw::Item* control : platform::KeyFocus::Controls(engine_.CurrentDrawList())) {
            const std::string& name = control->object->name();
            // Names are parted by blanks, so one that holds a blank gets quotes: Play and Sound On
            // come out as Play "Sound On".
            names += (names.empty() ? "" : " ") + (name.find(' ') != std::string::npos ? "\"" + name + "\"" : name);
        }
        return names.empty() ? std::string("none") : names;
    });
    Query("dialog", 0, [this](const Args&) {
        const platform::Dialog* open = engine_.dialogs().Current();
        return open != nullptr ? DescribeDialog(*open) : std::string("none");
    });
    Command("choose", 1, [this](const Args& a) -> std::optional<std::string> {
        // When Choose gives a reason, the line fails with it and no frame runs.
        if (auto error = engine_.dialogs().Choose(a[0])) {
            return error;
        }
        engine_.RunFrame(0);
        return std::nullopt;
    });
}

}  // namespace spellspin::app
