/*
 * Checks the life of a dialog: it is shown by a behaviour, drawn above the screen, answered by
 * label, index, tap or key, and then closed. Answers are read from the journal that the Probe
 * behaviours write. While a dialog is open the screen under it gets no taps, and further dialogs
 * wait their turn.
 */
#include "platform/dialogs/dialogs.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "control_screen_fixture.h"
#include "platform/input/hit_test.h"

namespace spellspin::platform {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The button covers the whole canvas, so a tap that gets past the dialog pokes.
class DialogsTest : public testing::ControlScreenFixture {
protected:
    // "ctl" carries two Probes: the one at index 0 shows the dialogs, and the one at index 1 has
    // "T" as its next screen and is told to leave.
    DialogsTest()
        : ControlScreenFixture({540, 960, 1080, 1920}, nlohmann::json::array(),
                               nlohmann::json::parse(R"(["Probe", {"type": "Probe", "fields": {"next": "T"}}])")) {}

    void Ask() { Object("ctl").behaviours[0]->RunOperation("Ask"); }
    std::vector<std::string> Answers() const { return testing::Steps(journal, {"yes", "no"}); }
    Dialogs& dialogs() { return engine.dialogs(); }
};

TEST_F(DialogsTest, ChoosingAButtonClosesTheDialogAndRunsItsCallback) {
    Ask();
    ASSERT_TRUE(dialogs().IsOpen());
    EXPECT_EQ(dialogs().Current()->title, "Title");
    // A label that matches no button returns the reason and leaves the dialog open; nullopt means
    // that the choice was taken.
    EXPECT_EQ(dialogs().Choose("Maybe"), "the dialog has no button \"Maybe\"");
    EXPECT_EQ(dialogs().Choose("No"), std::nullopt);
    EXPECT_THAT(Answers(), ElementsAre("no ctl"));
    EXPECT_FALSE(dialogs().IsOpen());
    EXPECT_EQ(dialogs().Choose("No"), "no dialog is open");
}

TEST_F(DialogsTest, TheDialogIsDrawnOnTopAndTakesEveryTap) {
    Ask();
    const draw::DrawList& list = engine.CurrentDrawList();
    const draw::Item& top = list.items.back();
    EXPECT_EQ(top.layer, draw::Layer::Dialog);
    // A tap beside the panel lands on the shade, not on the screen's button.
    Tap(20, 20);
    EXPECT_THAT(Pokes(), IsEmpty());
    EXPECT_TRUE(dialogs().IsOpen());
    // Its buttons are where the draw list says.
    const draw::Item* yes = nullptr;
    // The pointer found here leads into the draw list, so the tap point is worked out before
    // another frame runs. Button objects count from 1, while ChooseAt counts from 0.
    for (const draw::Item& item : engine.CurrentDrawList().items) {
        if (item.object->name() == "dialog_button_1") {
            yes = &item;
        }
    }
    ASSERT_NE(yes, nullptr);
    const auto at = TapPoint(engine.CurrentDrawList(), *yes);
    Tap(at->first, at->second);
    EXPECT_THAT(Answers(), ElementsAre("yes ctl"));
    // The same tap now pokes, which shows that it was the dialog that held it back before.
    Tap(20, 20);
    EXPECT_THAT(Pokes(), ElementsAre("poke ctl"));
}

TEST_F(DialogsTest, EnterChoosesTheFirstButtonAndEscapeTheLast) {
    Ask();
    Send(InputEvent::Pressed(Key::Enter));
    Ask();
    Send(InputEvent::Pressed(Key::Escape));
    EXPECT_THAT(Answers(), ElementsAre("yes ctl", "no ctl"));
    // The dialog uses up the Escape key, so no "back" step appears in the journal.
    EXPECT_THAT(testing::Steps(journal, {"back"}), IsEmpty());
}

TEST_F(DialogsTest, DialogsShownTogetherComeOneAfterAnother) {
    Ask();
    Ask();
    dialogs().ChooseAt(0);
    EXPECT_TRUE(dialogs().IsOpen());
    // No frame runs between the two answers: closing the first dialog brings up the second at
    // once.
    dialogs().ChooseAt(1);
    EXPECT_THAT(Answers(), ElementsAre("yes ctl", "no ctl"));
    EXPECT_FALSE(dialogs().IsOpen());
}

TEST_F(DialogsTest, ADialogEndsWithTheScreenThatShowedIt) {
    Ask();
    Object("ctl").behaviours[1]->RunOperation("Leave");
    // The frame carries out the change of screen. The dialog goes with the old screen and neither
    // answer is run.
    engine.RunFrame(0);
    EXPECT_FALSE(dialogs().IsOpen());
    EXPECT_EQ(dialogs().Choose("Yes"), "no dialog is open");
    EXPECT_THAT(Answers(), IsEmpty());
}

TEST_F(DialogsTest, ADialogWithoutButtonsGetsOne) {
    // The list of buttons is empty, and without the added "OK" there would be nothing to choose.
    dialogs().Show(*Object("ctl").behaviours[0], Dialog{"Note", "Done.", {}});
    ASSERT_EQ(dialogs().Current()->buttons.size(), 1u);
    EXPECT_EQ(dialogs().Current()->buttons[0].label, "OK");
    EXPECT_EQ(dialogs().Choose("OK"), std::nullopt);
}

}  // namespace
}  // namespace spellspin::platform
