/*
 * Opens small layouts in the engine, audits the draw list that results and compares the findings
 * with the expected ones. Each case holds only a fragment of JSON: the test wraps it into a whole
 * layout beside an object with a Probe, opens it through the engine fixture, and then asks for the
 * findings. These are compared as text without their figures, so a case states the kind of fault
 * and the objects, not the amounts. Two more tests stand outside the table: one shows a dialog
 * over a screen, the other builds findings by hand to fix their wording.
 */
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine_fixture.h"
#include "platform/dialogs/dialogs.h"
#include "platform/draw/layout_audit.h"

namespace spellspin::platform {
namespace {

// One row of the table. The name becomes the last part of the test's name, so it must be unique
// and made of letters and digits. An empty findings list is a real expectation: the audit must
// stay silent about that layout.
struct AuditCase {
    std::string name;
    // A comma-separated run of objects without the list's brackets, and not empty, since the text
    // put before it ends in a comma. A rect gives centre x, centre y, width and height, and a
    // child's centre counts from its parent's. In DeclaredToCover the parent is centred at 540,
    // 960, so the child at 60, -450 lands at 600, 510, the place "b" has in TwoLabelsOnOneAnother.
    std::string objects;                // the layout's objects, on the 1080 x 1920 canvas
    // Order counts when there are several: TextCutByItsMask expects the finding about the box
    // before the one about the mask. An overlap names the object that comes first in the layout
    // first, so swapping two objects in a case also swaps their names here.
    std::vector<std::string> findings;  // each finding's line up to its figures
    // GoogleTest calls this to print the parameter. With the name alone a failure stays readable,
    // where the default would dump the bytes of the struct.
    friend void PrintTo(const AuditCase& c, std::ostream* os) { *os << c.name; }
};

// Serves both TEST_P and TEST_F. A TEST_F has no parameter, so GetParam() must not be called from
// there or from helpers that both share, such as Findings().
class LayoutAuditTest : public testing::EngineFixture, public ::testing::WithParamInterface<AuditCase> {
protected:
    // Audits what the engine shows at the moment of the call, so a layout must be open first. The
    // measurer is taken from the engine's own services, and the widths it gives are what the sizes
    // in the cases are tuned to.
    std::vector<std::string> Findings() {
        std::vector<std::string> lines;
        const auto& measurer = engine.services().Get<draw::TextMeasurer>();
        for (const draw::LayoutFinding& f : draw::AuditLayout(engine.CurrentDrawList(), measurer)) {
            const std::string line = f.Describe();
            // Keeps the part before the first " (", so "overlap: a and b (text under text)"
            // becomes "overlap: a and b". A line without figures stays whole, because find() then
            // gives npos. An object name that itself held " (" would be cut short.
            lines.push_back(line.substr(0, line.find(" (")));
        }
        return lines;
    }
};

// Sizes in the table sit close to the limits, so change them with care. For "score" a box 134 wide
// passes, while 131 holds the bare text but not the margin and is reported like 129. In
// AFrameBetweenFourTiles the hint spans 410 to 610 across and 410 to 510 down; it touches all four
// tiles and lies on none. In AFrameOnItsTile it is 204 by 104 round a tile of 200 by 100, two
// units past each edge, and passes.
TEST_P(LayoutAuditTest, FindsWhatAPlayerWouldCallBroken) {
    // The Probe on "ctl" answers the operation "Poke" that the buttons in the cases name; a layout
    // whose button names an operation that nothing answers does not load.
    OpenLayout(R"({"objects": [{"name": "ctl", "behaviours": ["Probe"]}, )" + GetParam().objects + "]}");
    // The lists must agree in length and order, so an extra finding fails a case just as a lacking
    // one does.
    EXPECT_EQ(Findings(), GetParam().findings);
}

// At size 48 "score" is 130 wide in DejaVu Sans, and 133.5 with the margin
// the window and the browser may add.
INSTANTIATE_TEST_SUITE_P(
    Cases, LayoutAuditTest,
    ::testing::Values(
        AuditCase{"TextThatFits", R"({"name": "a", "rect": [540, 500, 134, 60], "label": {"text": "score"}})", {}},
        AuditCase{"TextTooWide",
                  R"({"name": "a", "rect": [540, 500, 129, 60], "label": {"text": "score"}})",
                  {"text outside its box: a"}},
        AuditCase{"TextTooWideOnlyWithTheMarginOfOtherBackends",
                  R"({"name": "a", "rect": [540, 500, 131, 60], "label": {"text": "score"}})",
                  {"text outside its box: a"}},
        AuditCase{"WrappedTextTooTall",
                  R"({"name": "a", "rect": [540, 500, 160, 100], "label": {"text": "score board", "wrap": true}})",
                  {"text outside its box: a"}},
        AuditCase{"WrappedTextWithRoom",
                  R"({"name": "a", "rect": [540, 500, 160, 120], "label": {"text": "score board", "wrap": true}})",
                  {}},
        AuditCase{"InvisibleTextIsNotSeen",
                  R"({"name": "a", "rect": [540, 500, 10, 10], "label": {"text": "score", "color": [0, 0, 0, 0]}})",
                  {}},
        AuditCase{"TwoLabelsOnOneAnother",
                  R"({"name": "a", "rect": [540, 500, 300, 60], "label": {"text": "score"}},
                     {"name": "b", "rect": [600, 510, 300, 60], "label": {"text": "level"}})",
                  {"overlap: a and b"}},
        AuditCase{"LabelBoxesMeetButTheirTextsDoNot",
                  R"({"name": "a", "rect": [400, 500, 400, 60], "label": {"text": "score"}},
                     {"name": "b", "rect": [680, 500, 400, 60], "label": {"text": "level"}})",
                  {}},
        AuditCase{"DeclaredToCover",
                  R"({"name": "a", "rect": [540, 500, 300, 60], "label": {"text": "score"}},
                     {"name": "c", "covers": true, "rect": [540, 960, 1080, 1920],
                      "children": [{"name": "b", "rect": [60, -450, 300, 60], "label": {"text": "level"}}]})",
                  {}},
        AuditCase{"ACoverDoesNotExcuseWhatLiesOverIt",
                  R"({"name": "c", "covers": true, "rect": [540, 500, 300, 60], "label": {"text": "score"}},
                     {"name": "b", "rect": [600, 510, 300, 60], "label": {"text": "level"}})",
                  {"overlap: c and b"}},
        AuditCase{"ACaptionOnItsButton",
                  R"({"name": "btn", "rect": [540, 500, 300, 100], "image": {"sprite": "face"},
                      "button": {"operation": "Poke"}},
                     {"name": "cap", "rect": [540, 500, 300, 100], "label": {"text": "play"}})",
                  {}},
        AuditCase{"ACaptionUnderItsButtonsPicture",
                  R"({"name": "cap", "rect": [540, 500, 300, 100], "label": {"text": "play"}},
                     {"name": "btn", "rect": [540, 500, 300, 100], "image": {"sprite": "face"},
                      "button": {"operation": "Poke"}})",
                  {"overlap: cap and btn"}},
        AuditCase{"TextInsideItsOwnButton",
                  R"({"name": "btn", "rect": [540, 500, 300, 100], "button": {"operation": "Poke"},
                      "children": [{"name": "cap", "rect": [0, 0, 300, 100], "label": {"text": "play"}}]})",
                  {}},
        AuditCase{"TextPartlyOnAButton",
                  R"({"name": "btn", "rect": [540, 500, 100, 100], "button": {"operation": "Poke"}},
                     {"name": "cap", "rect": [620, 500, 300, 100], "label": {"text": "playing"}})",
                  {"overlap: btn and cap"}},
        AuditCase{"TwoButtonsOnOneAnother",
                  R"({"name": "a", "rect": [500, 500, 200, 200], "button": {"operation": "Poke"}},
                     {"name": "b", "rect": [600, 500, 200, 200], "button": {"operation": "Poke"}})",
                  {"overlap: a and b"}},
        AuditCase{"AFrameBetweenFourTiles",
                  R"({"name": "t1", "rect": [400, 400, 200, 100], "button": {"operation": "Poke"}},
                     {"name": "t2", "rect": [620, 400, 200, 100], "button": {"operation": "Poke"}},
                     {"name": "t3", "rect": [400, 520, 200, 100], "button": {"operation": "Poke"}},
                     {"name": "t4", "rect": [620, 520, 200, 100], "button": {"operation": "Poke"}},
                     {"name": "hint", "rect": [510, 460, 200, 100], "image": {"sprite": "frame"}})",
                  {"frame over nothing: hint"}},
        AuditCase{"AFrameOnItsTile",
                  R"({"name": "t1", "rect": [400, 400, 200, 100], "button": {"operation": "Poke"}},
                     {"name": "t2", "rect": [620, 400, 200, 100], "button": {"operation": "Poke"}},
                     {"name": "hint", "rect": [400, 400, 204, 104], "image": {"sprite": "frame"}})",
                  {}},
        AuditCase{"AHighlightRoundATileAndItsLetters",
                  R"({"name": "t1", "rect": [400, 400, 200, 100], "button": {"operation": "Poke"},
                      "children": [{"name": "t1_text", "rect": [0, 0, 200, 100], "label": {"text": "ell"}},
                                   {"name": "t1_value", "rect": [80, -30, 40, 40], "label": {"text": "2", "size": 24}}]},
                     {"name": "hint", "rect": [400, 400, 204, 104], "image": {"sprite": "frame"}})",
                  {}},
        AuditCase{"ABurstOverManyTiles",
                  R"({"name": "t1", "rect": [400, 400, 200, 100], "button": {"operation": "Poke"}},
                     {"name": "t2", "rect": [620, 400, 200, 100], "button": {"operation": "Poke"}},
                     {"name": "burst", "rect": [510, 400, 800, 800], "image": {"sprite": "burst"}})",
                  {"frame over nothing: burst"}},
        AuditCase{"AnIconOnItsButton",
                  R"({"name": "b", "rect": [400, 400, 200, 100], "button": {"operation": "Poke"}},
                     {"name": "icon", "rect": [340, 400, 60, 60], "image": {"sprite": "icon"}})",
                  {}},
        AuditCase{"AFadedFrameShowsNothing",
                  R"({"name": "t1", "rect": [400, 400, 200, 100], "button": {"operation": "Poke"}},
                     {"name": "t2", "rect": [620, 400, 200, 100], "button": {"operation": "Poke"}},
                     {"name": "hint", "rect": [510, 400, 200, 100], "image": {"sprite": "frame",
                      "color": [1, 1, 1, 0]}})",
                  {}},
        AuditCase{"AButtonPartlyOffTheCanvas",
                  R"({"name": "a", "rect": [40, 500, 200, 200], "button": {"operation": "Poke"}})",
                  {"off the canvas: a"}},
        AuditCase{"AShadeReachingPastTheCanvasOnEverySide",
                  R"({"name": "a", "rect": [540, 960, 4000, 4000], "button": {"operation": "Poke"}})", {}},
        AuditCase{"AButtonHiddenWholeByItsMask",
                  R"({"name": "view", "mask": true, "rect": [540, 500, 400, 400],
                      "children": [{"name": "a", "rect": [0, 900, 200, 200], "button": {"operation": "Poke"}}]})",
                  {}},
        AuditCase{"TextCutByItsMask",
                  R"({"name": "view", "mask": true, "rect": [540, 500, 100, 400],
                      "children": [{"name": "a", "rect": [0, 0, 100, 60], "label": {"text": "scores"}}]})",
                  {"text outside its box: a", "text cut by its mask: a"}},
        AuditCase{"ARowScrolledPartWayOutOfItsView",
                  R"({"name": "view", "mask": true, "rect": [540, 500, 400, 400],
                      "children": [{"name": "a", "rect": [0, 200, 400, 60], "label": {"text": "scores"}}]})",
                  {}}),
    [](const auto& info) { return info.param.name; });

// The dialog layer lies over the screen on purpose; its own parts are
// audited like any others.
TEST_F(LayoutAuditTest, TheDialogLayerCoversTheScreen) {
    // The label is set in large type at the centre of the canvas so that the dialog has something
    // to lie over. With an empty screen the test would pass without showing anything about
    // covering.
    OpenLayout(R"({"objects": [{"name": "ctl", "behaviours": ["Probe"]},
        {"name": "a", "rect": [540, 960, 1000, 1800], "label": {"text": "under the dialog", "size": 120}}]})");
    // Show() takes a behaviour along with the dialog, which is why the layout needs "ctl". The
    // call comes after the layout is open and before Findings() reads the draw list.
    engine.dialogs().Show(*Object("ctl").behaviours[0], Dialog{"a title", "a message", {{"yes", {}}, {"no", {}}}});
    EXPECT_EQ(Findings(), std::vector<std::string>{});
}

// Needs no engine: the findings are put together by hand. They point at the two objects, which
// therefore have to live until Describe() returns.
TEST(LayoutFindingTest, DescribesTheKindTheObjectsAndTheFigures) {
    UiObject a("score_text");
    UiObject b("level_text");
    // Findings() relies on this shape, with the figures last and in brackets after a space. A
    // change to it means changing the cut made there too.
    EXPECT_EQ((draw::LayoutFinding{draw::LayoutFinding::Kind::Overlap, &a, &b, "text under text"}).Describe(),
              "overlap: score_text and level_text (text under text)");
    // With no second object the "and" part is left out. The real line break in the figures comes
    // out as a backslash and an n, which keeps a finding on one line.
    EXPECT_EQ((draw::LayoutFinding{draw::LayoutFinding::Kind::TextOutsideBox, &a, nullptr, "\"a\nb\""}).Describe(),
              "text outside its box: score_text (\"a\\nb\")");
}

}  // namespace
}  // namespace spellspin::platform
