/*
 * Checks how a text field shows and stores text that an input method is still composing. Each case
 * is a run of player steps against a fresh screen with two fields, followed by the state expected
 * of both, so text that leaks into the wrong field is caught too. A composition is kept apart from
 * the field's text and joined to it only for drawing, until a commit puts the final text in.
 * Expected values are compared with the component first and then with the engine's current draw
 * list.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine_fixture.h"

namespace spellspin::platform {
namespace {

// One thing the player does: taps a field (or the empty paper), or an input
// method event arrives.
struct Step {
    enum class Kind { TapName, TapSecret, TapPaper, Compose, Commit, Backspace, Enter };
    Kind kind;
    // Read only by Compose and Commit; the other kinds leave it empty. Composing an empty text is
    // how a composition is cancelled.
    std::string text;
};

// How one field stands after the steps, in the component and as drawn.
struct FieldAfter {
    std::string text;
    std::string composition;
    // The text as drawn, with the composition in place and a password turned into dots.
    std::string shown;
    // The length in bytes, not characters, of the composed part of shown. One に counts 3.
    std::size_t composing = 0;
};

// Both fields are always stated, even when the steps touch only one.
struct CompositionCase {
    const char* name;
    std::vector<Step> steps;
    FieldAfter nameField;
    FieldAfter secret;

    friend void PrintTo(const CompositionCase& c, std::ostream* out) { *out << c.name; }
};

using K = Step::Kind;
const std::string kNi = "\xe3\x81\xab";          // に
const std::string kNihon = "\xe6\x97\xa5\xe6\x9c\xac";  // 日本
// Three bytes in UTF-8, so the lengths of masked text are multiples of kDot.size().
const std::string kDot = "\u2022";

class InputCompositionTest : public testing::EngineFixture, public ::testing::WithParamInterface<CompositionCase> {
protected:
    // The name field starts with "Zo" so that a composition has something to follow; the password
    // field starts empty and has no placeholder.
    InputCompositionTest() {
        OpenLayout(R"({"objects": [
            {"name": "ctl", "behaviours": ["Probe"]},
            {"name": "name_field", "rect": [540, 300, 600, 120], "input": {"text": "Zo", "placeholder": "Your name"}},
            {"name": "secret", "rect": [540, 500, 600, 120], "input": {"password": true}}]})");
    }

    void Run(const Step& step) {
        switch (step.kind) {
            case K::TapName: Tap(540, 300); break;
            case K::TapSecret: Tap(540, 500); break;
            // The lower field ends at y 560, so this point is on neither of them.
            case K::TapPaper: Tap(540, 1500); break;
            case K::Compose: Send(InputEvent::Composing(step.text)); break;
            case K::Commit: Send(InputEvent::Typed(step.text)); break;
            case K::Backspace: Send(InputEvent::Pressed(Key::Backspace)); break;
            case K::Enter: Send(InputEvent::Pressed(Key::Enter)); break;
        }
    }

    void Expect(const std::string& object, const FieldAfter& after) {
        const InputField& field = *Object(object).input;
        EXPECT_EQ(field.text, after.text) << object;
        EXPECT_EQ(field.composition, after.composition) << object;
        const draw::DrawList& list = engine.CurrentDrawList();
        // The item holds an index into the list's inputs, and that entry holds what is drawn for
        // the field.
        const draw::InputPart& part = list.inputs[*list.Find(Object(object))->input];
        EXPECT_EQ(part.shown, after.shown) << object;
        EXPECT_EQ(part.composing, after.composing) << object;
        // The caret is checked only on the focused field. It too is a byte offset, so the end of
        // the text is shown.size().
        if (part.focused) {
            EXPECT_EQ(part.caret, part.shown.size()) << object << ": the caret stands after the composition";
        }
    }
};

TEST_P(InputCompositionTest, TheCompositionIsShownAtTheCaretUntilItIsCommittedOrGone) {
    for (const Step& step : GetParam().steps) {
        Run(step);
    }
    Expect("name_field", GetParam().nameField);
    Expect("secret", GetParam().secret);
}

// Each composing event replaces the one before: "n" and then に shows "Zoに", not "Zonに". When the
// focus moves, the composition is dropped, and the commit that follows goes to the newly focused
// field or, with none, nowhere. In the password case two characters of 3 and 1 bytes become two
// dots, so composing is 6 although the composition itself has 4 bytes.
INSTANTIATE_TEST_SUITE_P(
    Steps, InputCompositionTest,
    ::testing::Values(
        CompositionCase{"Shown",
                        {{K::TapName, ""}, {K::Compose, "n"}, {K::Compose, kNi}},
                        {"Zo", kNi, "Zo" + kNi, kNi.size()},
                        {"", "", "", 0}},
        CompositionCase{"Committed",
                        {{K::TapName, ""}, {K::Compose, kNi}, {K::Commit, kNihon}},
                        {"Zo" + kNihon, "", "Zo" + kNihon, 0},
                        {"", "", "", 0}},
        CompositionCase{"Cancelled",
                        {{K::TapName, ""}, {K::Compose, kNi}, {K::Compose, ""}},
                        {"Zo", "", "Zo", 0},
                        {"", "", "", 0}},
        CompositionCase{"TheInputMethodTakesTheKeys",
                        {{K::TapName, ""}, {K::Compose, kNi}, {K::Backspace, ""}, {K::Enter, ""}},
                        {"Zo", kNi, "Zo" + kNi, kNi.size()},
                        {"", "", "", 0}},
        CompositionCase{"FocusMovesAway",
                        {{K::TapName, ""}, {K::Compose, kNi}, {K::TapSecret, ""}, {K::Commit, "pw"}},
                        {"Zo", "", "Zo", 0},
                        {"pw", "", kDot + kDot, 0}},
        CompositionCase{"FocusLeavesEveryField",
                        {{K::TapName, ""}, {K::Compose, kNi}, {K::TapPaper, ""}, {K::Commit, kNihon}},
                        {"Zo", "", "Zo", 0},
                        {"", "", "", 0}},
        CompositionCase{"APasswordComposesInDots",
                        {{K::TapSecret, ""}, {K::Compose, kNi + "a"}},
                        {"Zo", "", "Zo", 0},
                        {"", kNi + "a", kDot + kDot, 2 * kDot.size()}},
        CompositionCase{"NoFieldNoComposition",
                        {{K::Compose, kNi}},
                        {"Zo", "", "Zo", 0},
                        {"", "", "", 0}}),
    [](const auto& info) { return std::string(info.param.name); });

// A field the game unfocuses by itself keeps what it was composing, but
// shows only what was typed, as a field without the keyboard does.
TEST_F(InputCompositionTest, AnUnfocusedFieldShowsNoComposition) {
    Tap(540, 300);
    Send(InputEvent::Composing(kNi));
    // Clearing the flag directly skips the tap that would drop the composition, so the component
    // still holds に while the drawn text is "Zo" alone.
    Object("name_field").input->focused = false;
    Expect("name_field", {"Zo", kNi, "Zo", 0});
}

}  // namespace
}  // namespace spellspin::platform
