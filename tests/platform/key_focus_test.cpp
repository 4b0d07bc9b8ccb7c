#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "control_screen_fixture.h"
#include "platform/input/key_focus.h"

namespace spellspin::platform {
namespace {

using ::testing::ElementsAre;

// Three labelled buttons in two rows, a field and "go" below them, and the
// things the focus must pass by: a hidden button, one that cannot be
// pressed now and one covered by another button.
class KeyFocusTest : public testing::ControlScreenFixture {
protected:
    KeyFocusTest()
        : ControlScreenFixture({540, 1500, 300, 150}, nlohmann::json::parse(R"([
            {"name": "b", "rect": [700, 400, 200, 100], "button": {"operation": "Poke"},
             "children": [{"name": "b_text", "rect": [0, 0, 200, 100], "label": {"text": "Scores"}}]},
            {"name": "a", "rect": [300, 410, 200, 100], "button": {"operation": "Poke"},
             "children": [{"name": "a_text", "rect": [0, 0, 200, 100], "label": {"text": "Play"}}]},
            {"name": "c", "rect": [300, 800, 200, 100], "button": {"operation": "Poke"},
             "children": [{"name": "c_text", "rect": [0, 0, 200, 100], "label": {"text": "Settings"}}]},
            {"name": "hidden", "active": false, "rect": [700, 800, 200, 100], "button": {"operation": "Poke"}},
            {"name": "dim", "rect": [700, 1000, 200, 100], "button": {"operation": "Poke", "interactable": false}},
            {"name": "under", "rect": [300, 1000, 200, 100], "button": {"operation": "Poke"}},
            {"name": "over", "rect": [300, 1000, 200, 100], "button": {"operation": "Poke"}},
            {"name": "field", "rect": [540, 1250, 600, 120], "input": {"placeholder": "Your name"}}])")) {}

    void Key(platform::Key key) { Send(InputEvent::Pressed(key)); }
    std::string Focused() {
        const draw::Item* item = engine.FocusedItem();
        return item != nullptr ? item->object->name() : "none";
    }
    std::vector<std::string> Order() {
        std::vector<std::string> names;
        for (const draw::Item* item : KeyFocus::Controls(engine.CurrentDrawList())) {
            names.push_back(item->object->name());
        }
        return names;
    }
    std::size_t RingParts() {
        std::size_t parts = 0;
        for (const draw::Item& item : engine.CurrentDrawList().items) {
            parts += item.layer == draw::Layer::Focus ? 1 : 0;
        }
        return parts;
    }
};

TEST_F(KeyFocusTest, TabWalksTheControlsInReadingOrderRoundTheEnd) {
    EXPECT_THAT(Order(), ElementsAre("a", "b", "c", "over", "field", "go"));
    EXPECT_EQ(Focused(), "a");
    std::vector<std::string> walked;
    for (int i = 0; i < 6; ++i) {
        Key(Key::Tab);
        walked.push_back(Focused());
    }
    EXPECT_THAT(walked, ElementsAre("b", "c", "over", "field", "go", "a"));
    Key(Key::BackTab);
    EXPECT_EQ(Focused(), "go");
}

TEST_F(KeyFocusTest, TheArrowsGoToTheNearestControlThatWay) {
    Key(Key::Right);
    EXPECT_EQ(Focused(), "b");
    Key(Key::Left);
    EXPECT_EQ(Focused(), "a");
    Key(Key::Down);
    EXPECT_EQ(Focused(), "c");
    Key(Key::Down);
    EXPECT_EQ(Focused(), "over");
    Key(Key::Up);
    Key(Key::Up);
    Key(Key::Up);  // nothing above the top row: the focus stays
    EXPECT_EQ(Focused(), "a");
}

TEST_F(KeyFocusTest, EnterAndSpacePressTheFocusedButton) {
    Key(Key::BackTab);
    EXPECT_EQ(Focused(), "go");
    Key(Key::Enter);
    Key(Key::Space);
    EXPECT_THAT(Pokes(), ElementsAre("poke ctl", "poke ctl"));
}

TEST_F(KeyFocusTest, AFieldWithTheFocusTakesTheTypingAndEnterEndsIt) {
    for (int i = 0; i < 4; ++i) {
        Key(Key::Tab);
    }
    EXPECT_EQ(Focused(), "field");
    Send(InputEvent::Typed("Zo"));
    Send(InputEvent::Letter('q'));  // a letter's key beside its text: no jump
    Key(Key::Space);
    EXPECT_EQ(Object("field").input->text, "Zo");
    EXPECT_EQ(Focused(), "field");
    Key(Key::Enter);
    EXPECT_FALSE(Object("field").input->focused);
    Key(Key::Space);
    EXPECT_TRUE(Object("field").input->focused);
    Key(Key::Tab);
    Send(InputEvent::Typed("lost"));
    EXPECT_EQ(Object("field").input->text, "Zo");
    EXPECT_TRUE(Pokes().empty());
}

// The focus may rest on a field that is not typing (where a screen opens);
// the first letter then starts the typing and is its first character.
TEST_F(KeyFocusTest, ALetterOnAFieldThatIsNotTypingStartsTheTyping) {
    for (int i = 0; i < 4; ++i) {
        Key(Key::Tab);
    }
    Key(Key::Enter);
    EXPECT_FALSE(Object("field").input->focused);
    Send(InputEvent::Letter('Z'));
    Send(InputEvent::Typed("o"));
    EXPECT_TRUE(Object("field").input->focused);
    EXPECT_EQ(Object("field").input->text, "Zo");
}

TEST_F(KeyFocusTest, LettersJumpToTheFirstControlTheyBegin) {
    Send(InputEvent::Letter('S'));
    EXPECT_EQ(Focused(), "b");
    Send(InputEvent::Letter('e'));
    EXPECT_EQ(Focused(), "c");
    Send(InputEvent::Letter('p'));  // "sep" begins nothing: a new search
    EXPECT_EQ(Focused(), "a");
    Send(InputEvent::Letter('x'));  // nothing begins with "x": the focus stays
    EXPECT_EQ(Focused(), "a");
    Send(InputEvent::Letter('y'));
    EXPECT_EQ(Focused(), "field");  // its placeholder
}

TEST_F(KeyFocusTest, AHiddenControlGivesTheFocusToTheFirst) {
    Key(Key::Tab);
    Key(Key::Tab);
    EXPECT_EQ(Focused(), "c");
    Object("c").SetActive(false);
    EXPECT_EQ(Focused(), "a");
}

// The save button once the score is saved: the focus goes on to what comes
// next, not back to the top and not left on a button that does nothing.
// The open tab of a set cannot be pressed, yet a screen reader's copy keeps
// it among the buttons so it can say which tab is chosen; Tab still passes it.
TEST_F(KeyFocusTest, AChosenTabThatCannotBePressedStaysForTheScreenReader) {
    const auto reader = [this] {
        std::vector<std::string> names;
        for (const draw::Item* item : KeyFocus::ReaderControls(engine.CurrentDrawList())) {
            names.push_back(item->object->name());
        }
        return names;
    };
    EXPECT_THAT(reader(), ElementsAre("a", "b", "c", "over", "field", "go"));
    Object("dim").button->chosen = true;
    Object("a").button->chosen = false;
    EXPECT_THAT(reader(), ElementsAre("a", "b", "c", "over", "dim", "field", "go"));
    EXPECT_THAT(Order(), ElementsAre("a", "b", "c", "over", "field", "go"));
    // No longer the chosen one: a button that cannot be pressed is no control.
    Object("dim").button->chosen = false;
    EXPECT_THAT(reader(), ElementsAre("a", "b", "c", "over", "field", "go"));
}

TEST_F(KeyFocusTest, AControlTakenOutOfPlayPassesTheFocusToTheNext) {
    Key(Key::Tab);
    Key(Key::Tab);
    EXPECT_EQ(Focused(), "c");
    Object("c").button->interactable = false;
    EXPECT_EQ(Focused(), "over");
    Key(Key::Tab);
    EXPECT_EQ(Focused(), "field");
    Object("field").input->interactable = false;
    EXPECT_EQ(Focused(), "go");
    Object("go").button->interactable = false;  // the last one: round to the first
    EXPECT_EQ(Focused(), "a");
}

TEST_F(KeyFocusTest, AControlGreyedOutForAMomentKeepsTheFocus) {
    Key(Key::Tab);
    Object("b").button->enabled = false;
    EXPECT_EQ(Focused(), "b");
}

// A link out of the game at the top of the page (the logo) is in the order
// but the focus never starts there.
class KeyFocusStartTest : public testing::ControlScreenFixture {
protected:
    KeyFocusStartTest()
        : ControlScreenFixture({540, 1500, 300, 150}, nlohmann::json::parse(R"([
            {"name": "link", "rect": [540, 200, 300, 100], "button": {"operation": "Poke", "startsFocus": false}},
            {"name": "first", "rect": [540, 600, 300, 100], "button": {"operation": "Poke"}}])")) {}

    std::string Focused() {
        const draw::Item* item = engine.FocusedItem();
        return item != nullptr ? item->object->name() : "none";
    }
};

TEST_F(KeyFocusStartTest, TheFocusStartsOnTheFirstControlThatMayStartIt) {
    EXPECT_EQ(Focused(), "first");
    Object("first").SetActive(false);
    EXPECT_EQ(Focused(), "go");  // the focus starts again, still not on the link
    Send(InputEvent::Pressed(Key::Tab));
    EXPECT_EQ(Focused(), "link");  // the keys reach it
}

TEST_F(KeyFocusTest, ADialogHoldsTheFocusAndTheScreenGetsItBack) {
    Key(Key::Tab);
    EXPECT_EQ(Focused(), "b");
    Object("ctl").behaviours[0]->RunOperation("Ask");
    EXPECT_EQ(Focused(), "dialog_button_1");
    Key(Key::Tab);
    EXPECT_EQ(Focused(), "dialog_button_2");
    Key(Key::Tab);
    EXPECT_EQ(Focused(), "dialog_button_1");
    Key(Key::Right);
    Key(Key::Enter);
    EXPECT_THAT(testing::Steps(journal, {"no", "yes"}), ElementsAre("no ctl"));
    EXPECT_EQ(Focused(), "b");
    // The next dialog starts on its first button again.
    Object("ctl").behaviours[0]->RunOperation("Ask");
    EXPECT_EQ(Focused(), "dialog_button_1");
}

TEST_F(KeyFocusTest, TheRingShowsFromTheFirstKeyUntilATap) {
    EXPECT_EQ(RingParts(), 0u);
    Key(Key::Tab);
    const draw::DrawList& list = engine.CurrentDrawList();
    const draw::Box b = list.Find(Object("b"))->canvas;
    ASSERT_EQ(RingParts(), 8u);
    for (const draw::Item& item : list.items) {
        if (item.layer == draw::Layer::Focus) {
            // Every bar lies outside the control and close round it.
            EXPECT_FALSE(item.canvas.Intersect(b).width > 0.0f && item.canvas.Intersect(b).height > 0.0f);
            EXPECT_GE(item.canvas.left, b.left - 30.0f);
            EXPECT_LE(item.canvas.right(), b.right() + 30.0f);
            EXPECT_GE(item.canvas.top, b.top - 30.0f);
            EXPECT_LE(item.canvas.bottom(), b.bottom() + 30.0f);
        }
    }
    Tap(540, 1500);
    EXPECT_EQ(RingParts(), 0u);
    EXPECT_EQ(Focused(), "go");
}

}  // namespace
}  // namespace spellspin::platform
