/*
 * Checks which object a point on the canvas belongs to, and that a tap there presses that object
 * and nothing else. HitTest is asked directly with a draw list and canvas coordinates, while taps
 * go through the engine and show up as pokes in the journal. The cases cover stacking, hidden
 * parents, landscape places, scaled windows and masks. The last two deal with the engine's
 * separate hit list: when a kept one must be dropped, and how it compares with the painted one.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine_fixture.h"
#include "platform/input/hit_test.h"

namespace spellspin::platform {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class HitTestTest : public testing::EngineFixture {};

// Two buttons of 200 x 200 centred at (300, 300); "over" comes later in the
// tree, so it is drawn on top.
constexpr const char* kStacked = R"({"objects": [
    {"name": "ctl", "behaviours": ["Probe"]},
    {"name": "under", "rect": [300, 300, 200, 200], "button": {"operation": "Poke"}},
    {"name": "over", "rect": [300, 300, 200, 200], "button": {"operation": "Poke"}}]})";

TEST_F(HitTestTest, TheTopmostButtonTakesTheTap) {
    OpenLayout(kStacked);
    Tap(300, 300);
    // Both buttons run the same operation, so the single poke proves that only one was pressed.
    // Which one it was is settled by HitTest below.
    EXPECT_THAT(Pokes(), ElementsAre("poke ctl"));
    const draw::DrawList& list = engine.CurrentDrawList();
    EXPECT_EQ(HitTest(list, 300, 300)->object, &Object("over"));
    // The buttons span 200 to 400 both ways, so (100, 100) is on neither, and a miss is a null
    // pointer.
    EXPECT_EQ(HitTest(list, 100, 100), nullptr);
}

TEST_F(HitTestTest, AButtonThatCannotBePressedStillCoversWhatIsUnderIt) {
    for (const char* state : {"interactable", "enabled"}) {
        // Opening the layout again for each state gives a fresh button, so the flag cleared in the
        // first pass cannot affect the second.
        OpenLayout(kStacked);
        (state == std::string("enabled") ? Object("over").button->enabled : Object("over").button->interactable) = false;
        Tap(300, 300);
        EXPECT_THAT(Pokes(), IsEmpty()) << state;
        EXPECT_EQ(HitTest(engine.CurrentDrawList(), 300, 300)->object, &Object("over")) << state;
    }
}

TEST_F(HitTestTest, AnObjectUnderAHiddenParentIsNotThere) {
    OpenLayout(R"({"objects": [
        {"name": "ctl", "behaviours": ["Probe"]},
        {"name": "under", "rect": [300, 300, 200, 200], "button": {"operation": "Poke"}},
        {"name": "panel", "active": false, "rect": [300, 300, 400, 400], "children": [
            {"name": "over", "rect": [0, 0, 200, 200], "button": {"operation": "Poke"}}]}]})");
    // A child's rect is relative to its parent's centre, so "over" would lie exactly on "under".
    // Only the inactive panel keeps it out of the list, and with it out of the way of the tap.
    EXPECT_EQ(engine.CurrentDrawList().Find(Object("over")), nullptr);
    EXPECT_EQ(HitTest(engine.CurrentDrawList(), 300, 300)->object, &Object("under"));
}

TEST_F(HitTestTest, ATapReleasedElsewhereOrOffTheCanvasPressesNothing) {
    OpenLayout(kStacked);
    const draw::Canvas canvas = draw::Canvas::For(engine.services().display());
    // Queued events carry window coordinates, so canvas points have to be converted first. Press
    // and release are both handled in the one frame that follows.
    backend.Queue(InputEvent::Down(canvas.WindowX(300), canvas.WindowY(300)));
    backend.Queue(InputEvent::Up(canvas.WindowX(700), canvas.WindowY(700)));
    engine.RunFrame(0);
    EXPECT_THAT(Pokes(), IsEmpty());
    EXPECT_EQ(HitTest(engine.CurrentDrawList(), -5, 300), nullptr);
}

TEST_F(HitTestTest, ButtonsAreFoundAtTheirLandscapePlaces) {
    OpenLayout(R"({"objects": [
        {"name": "ctl", "behaviours": ["Probe"]},
        {"name": "go", "rect": [300, 300, 200, 200], "landscape": [1500, 800, 200, 200],
         "button": {"operation": "Poke"}}]})");
    // The display changes after the layout was opened, and the button must move without opening it
    // again.
    engine.services().display() = {1920, 1080};
    Tap(300, 300);
    EXPECT_THAT(Pokes(), IsEmpty());
    Tap(1500, 800);
    EXPECT_THAT(Pokes(), ElementsAre("poke ctl"));
}

TEST_F(HitTestTest, CanvasPointsMapToAWindowOfAnyShape) {
    OpenLayout(kStacked);
    // Half the canvas's size and twice as wide as it needs: bars on both sides.
    engine.services().display() = {540 + 200, 960};
    // The height limits the scale: 960 / 1920 = 0.5, against 740 / 1080 = 0.69 for the width. The
    // canvas then takes 540 of the 740 units, which leaves a bar of 100 on each side.
    const draw::Canvas canvas = draw::Canvas::For(engine.services().display());
    EXPECT_FLOAT_EQ(canvas.scale, 0.5f);
    EXPECT_FLOAT_EQ(canvas.offsetX, 100.0f);
    const draw::Item* over = engine.CurrentDrawList().Find(Object("over"));
    // The button's canvas corner is (200, 200). Scaled by 0.5 and moved by the left bar, it lands
    // at (200, 100) with sides of 100.
    EXPECT_EQ(over->window, (draw::Box{100.0f + 100.0f, 100.0f, 100.0f, 100.0f}));
    Tap(300, 300);
    EXPECT_THAT(Pokes(), ElementsAre("poke ctl"));
}

TEST_F(HitTestTest, AMaskedChildIsHitOnlyInsideItsMask) {
    OpenLayout(R"({"objects": [
        {"name": "ctl", "behaviours": ["Probe"]},
        {"name": "view", "rect": [300, 300, 200, 200], "mask": true, "children": [
            {"name": "row", "rect": [0, 150, 200, 200], "button": {"operation": "Poke"}}]}]})");
    const draw::DrawList& list = engine.CurrentDrawList();
    // The mask shows y 200 to 400 and the row spans 350 to 550, so only 350 to 400 can be hit. The
    // row's own centre, 450, is cut off.
    EXPECT_EQ(HitTest(list, 300, 390)->object, &Object("row"));
    EXPECT_EQ(HitTest(list, 300, 450), nullptr);
    // The point to tap is the middle of the visible part, (350 + 400) / 2 = 375, not the middle of
    // the row.
    EXPECT_EQ(TapPoint(list, *list.Find(Object("row")))->second, 375.0f);
}

// A tap aimed with the engine's hit list may hand it on to its finger's
// frame, which then looks at it instead of building one; but a sign-in
// result delivered first (here moving both buttons away) makes the finger
// look afresh, and it presses nothing.
TEST_F(HitTestTest, AKeptListGivesWayToWhatTheFrameRunsBeforeTheFinger) {
    for (const bool signInFirst : {false, true}) {
        OpenLayout(kStacked);
        engine.HitList();
        if (signInFirst) {
            const OperationTarget& owner = *engine.screens().current()->behaviours().front();
            backend.facebook().Init(
                owner,
                [this] {
                    // With x at 800 the buttons span 700 to 900, so the tap at 300 no longer meets
                    // them. The kept list still has them at their old place.
                    Object("over").rect.x = 800.0f;
                    Object("under").rect.x = 800.0f;
                },
                [](bool) {});
        }
        // Counts the pokes so far, so that one from the earlier pass is not taken for this pass's.
        const std::size_t before = Pokes().size();
        engine.KeepHitList();
        Tap(300, 300);
        EXPECT_EQ(Pokes().size() - before, signInFirst ? 0u : 1u) << (signInFirst ? "sign-in first" : "tap alone");
    }
}

// Taps read a list without the labels' lines; every item, box, mask and
// field of the painted list is in it, in the same order.
TEST_F(HitTestTest, TheHitListHoldsThePaintedItemsAndBoxesWithoutLines) {
    OpenLayout(R"({"objects": [
        {"name": "ctl", "behaviours": ["Probe"]},
        {"name": "title", "rect": [540, 100, 300, 100], "label": {"text": "A title long enough to wrap", "wrap": true}},
        {"name": "view", "rect": [300, 300, 200, 200], "mask": true, "children": [
            {"name": "row", "rect": [0, 150, 200, 200], "button": {"operation": "Poke"},
             "children": [{"name": "row_text", "rect": [0, 0, 200, 100], "label": {"text": "Row"}}]}]},
        {"name": "name_field", "rect": [540, 700, 600, 120], "input": {"text": "Zo"}}]})");
    // A copy, not a reference, so that asking for the hit list next cannot change what it is
    // compared with.
    const draw::DrawList painted = engine.CurrentDrawList();
    const draw::DrawList& hits = engine.HitList();
    // Shows that this layout does produce lines, without which the empty hit list below would
    // prove nothing.
    EXPECT_FALSE(painted.lines.empty());
    EXPECT_TRUE(hits.lines.empty());
    // The loop indexes both lists with the same i, so a difference in length has to end the test
    // here.
    ASSERT_EQ(hits.items.size(), painted.items.size());
    for (std::size_t i = 0; i < hits.items.size(); ++i) {
        const draw::Item& hit = hits.items[i];
        const draw::Item& drawn = painted.items[i];
        EXPECT_EQ(hit.object, drawn.object) << i;
        EXPECT_EQ(hit.layer, drawn.layer) << i;
        EXPECT_EQ(hit.button, drawn.button) << i;
        EXPECT_EQ(hit.canvas, drawn.canvas) << i;
        EXPECT_EQ(hit.window, drawn.window) << i;
        EXPECT_EQ(hit.clip, drawn.clip) << i;
        EXPECT_EQ(hit.input.has_value(), drawn.input.has_value()) << i;
    }
    EXPECT_EQ(hits.inputs.size(), painted.inputs.size());
    EXPECT_EQ(HitTest(hits, 300, 390)->object, &Object("row"));
}

}  // namespace
}  // namespace spellspin::platform
