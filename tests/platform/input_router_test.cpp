/*
 * Checks where the engine sends typed text and keys: to the field tapped last, or nowhere when no
 * field has the keyboard. Events go in through the fixture, and the results are read from the
 * field components, the draw list and the journal of the control screen.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "control_screen_fixture.h"

namespace spellspin::platform {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class InputRouterTest : public testing::ControlScreenFixture {
protected:
    // The first rect places the fixture's own button, which a tap at (540, 900) presses; the two
    // fields lie above it.
    InputRouterTest()
        : ControlScreenFixture({540, 900, 300, 150}, nlohmann::json::parse(R"([
            {"name": "name_field", "rect": [540, 300, 600, 120], "input": {"placeholder": "Your name"}},
            {"name": "secret", "rect": [540, 500, 600, 120], "input": {"password": true}}])")) {}

    InputField& Field(const std::string& name) { return *Object(name).input; }
};

TEST_F(InputRouterTest, TypingGoesToTheFieldTappedLast) {
    // No field has been tapped yet, so this text must not turn up in either of them later.
    Send(InputEvent::Typed("lost"));
    Tap(540, 300);
    Send(InputEvent::Typed("Zoë"));
    Tap(540, 500);
    Send(InputEvent::Typed("pw"));
    EXPECT_EQ(Field("name_field").text, "Zoë");
    EXPECT_EQ(Field("secret").text, "pw");
    EXPECT_FALSE(Field("name_field").focused);
}

TEST_F(InputRouterTest, BackspaceTakesAWholeCharacter) {
    Tap(540, 300);
    // The three characters take 1, 3 and 2 bytes in UTF-8, so removing single bytes would leave
    // broken text.
    Send(InputEvent::Typed("a中é"));
    Send(InputEvent::Pressed(Key::Backspace));
    EXPECT_EQ(Field("name_field").text, "a中");
    Send(InputEvent::Pressed(Key::Backspace));
    Send(InputEvent::Pressed(Key::Backspace));
    // One press more than there are characters: on an empty field it does nothing.
    Send(InputEvent::Pressed(Key::Backspace));
    EXPECT_EQ(Field("name_field").text, "");
}

TEST_F(InputRouterTest, ATapElsewhereOrEnterTakesTheKeyboardAway) {
    Tap(540, 300);
    // One tap does two things here, taking the keyboard from the field and pressing the button.
    Tap(540, 900);
    EXPECT_FALSE(Field("name_field").focused);
    EXPECT_THAT(Pokes(), ElementsAre("poke ctl"));
    Tap(540, 300);
    Send(InputEvent::Pressed(Key::Enter));
    Send(InputEvent::Typed("x"));
    EXPECT_EQ(Field("name_field").text, "");
}

TEST_F(InputRouterTest, FieldsAreDrawnWithPlaceholderDotsAndCaret) {
    Tap(540, 500);
    Send(InputEvent::Typed("abc"));
    const draw::DrawList& list = engine.CurrentDrawList();
    const draw::InputPart& name = list.inputs[*list.Find(Object("name_field"))->input];
    const draw::InputPart& secret = list.inputs[*list.Find(Object("secret"))->input];
    EXPECT_EQ(name.shown, "Your name");
    EXPECT_TRUE(name.placeholder);
    EXPECT_EQ(secret.shown, "\u2022\u2022\u2022");
    EXPECT_TRUE(secret.focused);
    // The caret is a byte offset into the dots, 9 for three of them, not into the three letters
    // typed.
    EXPECT_EQ(secret.caret, secret.shown.size());
}

TEST_F(InputRouterTest, EscapeRunsTheScreensBack) {
    Send(InputEvent::Pressed(Key::Escape));
    EXPECT_THAT(testing::Steps(journal, {"back"}), ElementsAre("back ctl"));
}

}  // namespace
}  // namespace spellspin::platform
