/*
 * Runs whole screens through the engine on a temporary resources folder, with a headless backend
 * and probes that journal their steps. A request to open a screen waits until the end of the
 * frame, where the gate may hold or refuse it and where the old screen gives way to the new one.
 * The tests follow that path for good and broken layouts, then turn to button presses, copied
 * templates, deferred destruction and hidden objects. The order of journal lines is the main
 * evidence.
 */
#include "platform/screens/screen_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/backends/headless/headless_backend.h"
#include "platform/engine.h"
#include "platform/scene/ui_access.h"
#include "platform/screens/screen.h"
#include "platform/screens/screen_gate.h"
#include "platform/time/frame_clock.h"
#include "probe_behaviour.h"
#include "support/temp_folder.h"

namespace spellspin::platform {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using testing::Probe;
using testing::Steps;
using test_support::TempFolder;

// An engine on a temporary resources folder, stepped frame by frame.
class ScreensTest : public ::testing::Test {
protected:
    // The probe type has to be registered before a screen that uses it is opened. The button on
    // "A" has no behaviour of its own, so pressing it is answered by a_ctl, whose "next" leads to
    // "B".
    ScreensTest() {
        testing::RegisterProbe(engine.registry(), journal);
        WriteScreen("A", R"({"objects": [
            {"name": "a_ctl", "behaviours": [{"type": "Probe", "fields": {"next": "B"}}]},
            {"name": "a_go", "button": {"operation": "Leave"}}]})");
        WriteScreen("B", R"({"objects": [{"name": "b_ctl", "behaviours": ["Probe"]}]})");
    }

    // Static because it runs while the engine member is being constructed, and takes what it needs
    // from the folder handed in.
    static EngineConfig Config(const TempFolder& folder) {
        EngineConfig config;
        config.resourcesDir = folder.path().string();
        config.logToStderr = false;
        config.backend = std::make_unique<HeadlessBackend>();
        return config;
    }

    void WriteScreen(const std::string& name, const std::string& json) { folder.Write("screens/" + name + ".json", json); }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            engine.RunFrame(clock.Tick());
        }
    }

    // Opens a screen the way a program does at start-up: before any frame.
    void OpenNow(const std::string& name) {
        engine.screens().Open(name);
        // ApplyPending gives the reason when a screen cannot be opened. A fatal assertion here
        // leaves this helper only, so the calling test carries on.
        ASSERT_EQ(engine.screens().ApplyPending(), std::nullopt) << name;
    }

    std::string Current() {
        platform::Screen* screen = engine.screens().current();
        // There may be no screen, either before the first one is opened or after one failed while
        // loading.
        return screen != nullptr ? screen->name() : "none";
    }

    // Needs a current screen; use Current where there may be none.
    platform::Screen& screen() { return *engine.screens().current(); }

    UiObject& Object(const std::string& name) {
        UiObject* object = screen().Find(name);
        if (object == nullptr) {
            // Throwing names the missing object and ends the test, where returning a reference
            // through null would be undefined.
            throw std::runtime_error("no object " + name);
        }
        return *object;
    }

    // The object must carry a probe, since the result is dereferenced unchecked.
    Probe& ProbeOn(const std::string& name) { return *platform::Screen::BehaviourOn<Probe>(&Object(name)); }

    std::vector<std::string> journal;  // outlives the engine: behaviours write as they end
    TempFolder folder;
    // Declared after the folder, because its configuration is built from the folder and because
    // members end in reverse order, so the files outlast the engine.
    Engine engine{Config(folder)};
    FrameClock clock;
};

TEST_F(ScreensTest, OpenTakesEffectAtTheEndOfTheFrame) {
    OpenNow("A");
    // Half a second is due on frame 30, so the 29 frames that follow stop just short of it.
    screen().services().scheduler().Invoke(ProbeOn("a_ctl"), "Leave", 0.5);
    Frames(29);
    journal.clear();

    Frames(1);  // the delayed call asks for "B"; the frame ends on "A"
    EXPECT_EQ(Current(), "B");
    // Within one frame the delayed call comes first, then the old screen's update, then the
    // switch. The new screen loads and starts in that same frame but gets no update yet.
    EXPECT_THAT(journal, ElementsAre("leave a_ctl", "update a_ctl", "destroy a_ctl", "load b_ctl", "start b_ctl"));
}

TEST_F(ScreensTest, ButtonHandlerSwitchesWhileTheRestOfItsFrameRunsOnTheOldScreen) {
    OpenNow("A");
    // Pressed between frames, the operation runs at once, while the switch it asks for waits for
    // the next frame.
    ASSERT_EQ(screen().Press(Object("a_go")), std::nullopt);
    // the press asked for the switch; the old screen is still whole
    EXPECT_EQ(Current(), "A");
    EXPECT_TRUE(engine.screens().HasPending());
    EXPECT_NE(screen().Find("a_ctl"), nullptr);
    Frames(1);
    EXPECT_EQ(Current(), "B");
    EXPECT_THAT(journal, ElementsAre("load a_ctl", "start a_ctl", "leave a_ctl", "update a_ctl", "destroy a_ctl", "load b_ctl",
                            "start b_ctl"));
}

TEST_F(ScreensTest, LastRequestOfAFrameWins) {
    WriteScreen("C", R"({"objects": [{"name": "c_ctl", "behaviours": ["Probe"]}]})");
    OpenNow("A");
    engine.screens().Open("B");
    // A new request replaces the one before it, so "B" is not even loaded on the way to "C".
    engine.screens().Open("C");
    Frames(1);
    EXPECT_EQ(Current(), "C");
    EXPECT_THAT(journal, Not(Contains("load b_ctl")));
}

TEST_F(ScreensTest, OldScreensDelayedCallsNeverRun) {
    WriteScreen("Armed", R"({"objects": [
        {"name": "ticker", "behaviours": [{"type": "Probe", "fields": {"armed": true, "delay": 1.0, "next": "B"}}]}]})");
    OpenNow("Armed");
    Probe& ticker = ProbeOn("ticker");
    screen().services().scheduler().Invoke(ticker, "Late", 2.0);
    // One call was made by Load, because the layout arms the probe, and one by the line above.
    EXPECT_EQ(engine.services().scheduler().PendingFor(ticker, "Late"), 2u);
    Frames(30);
    engine.screens().Open("B");
    // The calls would be due on frames 60 and 120, well inside this stretch. The ticker reference
    // is dead from the first of these frames on, as the switch destroys its screen.
    Frames(300);
    EXPECT_EQ(Current(), "B");
    EXPECT_THAT(Steps(journal, {"late"}), IsEmpty());
}

TEST_F(ScreensTest, EveryBehaviourLoadsBeforeAnyStarts) {
    WriteScreen("Three", R"({"objects": [
        {"name": "first", "behaviours": ["Probe"]},
        {"name": "second", "behaviours": ["Probe"], "children": [{"name": "inner", "behaviours": ["Probe"]}]}]})");
    OpenNow("Three");
    // When a layout is opened, a child's behaviours come before its parent's, in both rounds:
    // inner goes ahead of second.
    EXPECT_THAT(journal, ElementsAre("load first", "load inner", "load second", "start first", "start inner",
                                     "start second"));
}

TEST_F(ScreensTest, ScreenCanBeReopened) {
    OpenNow("B");
    engine.screens().Open("B");
    Frames(1);
    EXPECT_EQ(Current(), "B");
    // The old copy is destroyed before the new one loads, so two instances of a screen are not
    // loaded together even when they come from the same file.
    EXPECT_THAT(Steps(journal, {"load", "destroy"}), ElementsAre("load b_ctl", "destroy b_ctl", "load b_ctl"));
}

// The browser's gate: "B" waits for files that come later, or cannot come.
class FakeGate final : public ScreenGate {
public:
    State Check(std::string_view screen) override {
        // Asking is recorded apart from the answer, so a test can tell a request that was dropped
        // from one that is still being checked.
        asked.emplace_back(screen);
        return screen == "B" ? state : State::kOpen;
    }
    State state = State::kWaiting;
    std::vector<std::string> asked;
};

TEST_F(ScreensTest, AScreenWaitsAtTheGateUntilItsFilesHaveCome) {
    // The engine's services own the gate. The cast reaches the fake's own members, through which
    // the test changes the answer later.
    auto& gate = static_cast<FakeGate&>(engine.services().Add<ScreenGate>(std::make_unique<FakeGate>()));
    OpenNow("A");
    engine.screens().Open("B");
    Frames(3);
    EXPECT_EQ(Current(), "A");
    // While the gate answers that it is waiting, the request stays pending and the old screen goes
    // on running.
    EXPECT_TRUE(engine.screens().HasPending());
    EXPECT_THAT(journal, Not(Contains("load b_ctl")));
    EXPECT_THAT(gate.asked, Contains("B"));

    gate.state = ScreenGate::State::kOpen;
    // No new request is needed: the pending one goes through on the first frame after the gate
    // opens.
    Frames(1);
    EXPECT_EQ(Current(), "B");
}

TEST_F(ScreensTest, ARefusedScreenIsDroppedAndAskedForAgainOnTheNextRequest) {
    auto& gate = static_cast<FakeGate&>(engine.services().Add<ScreenGate>(std::make_unique<FakeGate>()));
    gate.state = ScreenGate::State::kRefused;
    OpenNow("A");
    engine.screens().Open("B");
    Frames(1);
    EXPECT_EQ(Current(), "A");
    EXPECT_FALSE(engine.screens().HasPending());
    // Cleared so that an empty list two frames later proves the gate was not asked again, even
    // though it would now say yes.
    gate.asked.clear();
    gate.state = ScreenGate::State::kOpen;
    Frames(2);
    EXPECT_EQ(Current(), "A") << "a refused request does not come back by itself";
    EXPECT_THAT(gate.asked, IsEmpty());

    engine.screens().Open("B");
    Frames(1);
    EXPECT_EQ(Current(), "B");
}

struct BrokenScreen {
    std::string name;
    friend void PrintTo(const BrokenScreen& c, std::ostream* os) { *os << c.name; }
    std::string json;  // empty: no file at all
    std::string reason;
    std::string screenAfter;  // a layout that does not build keeps the old screen
};

// Joins the screens fixture with a parameter; the fixture itself has none, so plain tests can
// share it.
class BrokenScreenTest : public ScreensTest, public ::testing::WithParamInterface<BrokenScreen> {};

TEST_P(BrokenScreenTest, LogsWhyAndKeepsTheOldScreenUnlessItHadEnded) {
    const BrokenScreen& c = GetParam();
    if (!c.json.empty()) {
        WriteScreen("Broken", c.json);
    }
    OpenNow("A");
    // Empties the log of anything written so far, so that the count of lines below belongs to the
    // broken screen.
    engine.log().Drain();
    engine.screens().Open("Broken");
    Frames(1);
    EXPECT_EQ(Current(), c.screenAfter);
    EXPECT_FALSE(engine.screens().HasPending());

    const std::vector<std::string> lines = engine.log().Drain();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_THAT(lines[0], ::testing::StartsWith("ERROR cannot open the screen \"Broken\": "));
    EXPECT_THAT(lines[0], HasSubstr(folder.File("screens/Broken.json")));
    EXPECT_THAT(lines[0], HasSubstr(c.reason));

    // whatever the broken screen made has ended, and none of it runs later
    for (const std::string& line : Steps(journal, {"load"})) {
        // The objects with probes in the broken layouts have "broken" in their names, which keeps
        // the lines of "A" out. Taking off the five characters of "load " leaves the name to look
        // for after "destroy ".
        if (line.find("broken") != std::string::npos) {
            EXPECT_THAT(journal, Contains("destroy " + line.substr(5)));
        }
    }
    // The armed probe keeps its default delay of one second, due after 60 frames, so a call that
    // had survived would run within these 120.
    Frames(120);
    EXPECT_THAT(Steps(journal, {"late", "update"}), Not(Contains(HasSubstr("broken"))));

    // the engine recovers on the next request
    engine.screens().Open("B");
    Frames(1);
    EXPECT_EQ(Current(), "B");
}

// What is left depends on how far the opening got. A missing file or an unknown behaviour stops
// the build while "A" is still whole. A missing required object shows up only in the load step,
// after "A" has ended, so no screen remains.
INSTANTIATE_TEST_SUITE_P(
    Faults, BrokenScreenTest,
    ::testing::Values(BrokenScreen{"MissingFile", "", "cannot read the layout file", "A"},
                      BrokenScreen{"UnknownBehaviour", R"({"objects": [{"name": "x", "behaviours": ["Nope"]}]})",
                                   "unknown behaviour \"Nope\"", "A"},
                      // fails in its load step, after another behaviour has armed a delayed call
                      BrokenScreen{"MissingRequiredObject", R"({"objects": [
                          {"name": "broken_armed", "behaviours": [{"type": "Probe", "fields": {"armed": true}}]},
                          {"name": "broken_needy", "behaviours": [{"type": "Probe", "fields": {"needs": "gone"}}]}]})",
                                   "object \"gone\" needed by Probe is missing", "none"}),
    [](const auto& info) { return info.param.name; });

struct PressCase {
    std::string name;
    friend void PrintTo(const PressCase& c, std::ostream* os) { *os << c.name; }
    bool parentActive;
    bool selfActive;
    bool interactable;
    bool enabled;
    std::string refusal;  // empty: the press runs the operation
};

class PressTest : public ScreensTest, public ::testing::WithParamInterface<PressCase> {};

TEST_P(PressTest, RefusesHiddenOrDisabledButtonsWithAReason) {
    const PressCase& c = GetParam();
    WriteScreen("Buttons", R"({"objects": [
        {"name": "panel", "children": [{"name": "ok", "button": {"operation": "Poke"}, "behaviours": ["Probe"]}]},
        {"name": "ctl", "behaviours": ["Probe"]}]})");
    OpenNow("Buttons");
    UiObject& ok = Object("ok");
    // The states are set by hand after opening, so one layout serves every case.
    Object("panel").SetActive(c.parentActive);
    ok.SetActive(c.selfActive);
    ok.button->interactable = c.interactable;
    ok.button->enabled = c.enabled;
    journal.clear();

    const std::optional<std::string> refusal = screen().Press(ok);
    if (c.refusal.empty()) {
        EXPECT_EQ(refusal, std::nullopt);
        // the button's own behaviour answers before the screen's controller
        EXPECT_THAT(journal, ElementsAre("poke ok"));
    } else {
        // A refusal starts with the object's name in quotes, followed by the reason.
        EXPECT_EQ(refusal, "\"ok\" " + c.refusal);
        EXPECT_THAT(journal, IsEmpty());
    }
}

// Hiding the parent refuses the press just as hiding the button does. The two flags, interactable
// and enabled, are separate, but either one being off gives the same reason.
INSTANTIATE_TEST_SUITE_P(States, PressTest,
                         ::testing::Values(PressCase{"Pressable", true, true, true, true, ""},
                                           PressCase{"Hidden", true, false, true, true, "is hidden"},
                                           PressCase{"ParentHidden", false, true, true, true, "is hidden"},
                                           PressCase{"NotInteractable", true, true, false, true, "is not interactable"},
                                           PressCase{"NotEnabled", true, true, true, false, "is not interactable"}),
                         [](const auto& info) { return info.param.name; });

TEST_F(ScreensTest, PressWithoutAButtonOrAnswerIsRefused) {
    OpenNow("A");
    EXPECT_EQ(screen().Press(Object("a_ctl")), "\"a_ctl\" has no button");
    // The name is looked up at the moment of the press, so changing it on the live object takes
    // effect at once.
    Object("a_go").button->operation = "Nowhere";
    EXPECT_EQ(screen().Press(Object("a_go")), "no behaviour answers \"Nowhere\"");
    // A press that is refused leaves nothing behind, not even a request for a screen.
    EXPECT_FALSE(engine.screens().HasPending());
}

TEST_F(ScreensTest, InstantiateCopiesATemplateWithFreshBehaviours) {
    WriteScreen("Shelf", R"({"objects": [
        {"name": "shelf", "children": [
          {"name": "jewel", "tag": "fx", "active": false, "rect": [10, 20, 30, 40],
           "image": {"sprite": "jewelSprite"}, "behaviours": [{"type": "Probe", "fields": {"count": 5}}],
           "children": [{"name": "jewel_text", "label": {"text": "+2"}, "behaviours": ["Probe"]}]}]}]})");
    OpenNow("Shelf");
    UiObject& templ = Object("jewel");
    Probe& templProbe = ProbeOn("jewel");
    journal.clear();

    UiObject& copy = screen().Instantiate(templ, Object("shelf"));

    EXPECT_NE(&copy, &templ);
    EXPECT_EQ(copy.parent(), &Object("shelf"));
    EXPECT_EQ(copy.name(), "jewel");
    EXPECT_EQ(copy.tag(), "fx");
    // The copy takes over the template's hidden state; whoever makes it has to show it.
    EXPECT_FALSE(copy.activeSelf());
    EXPECT_FLOAT_EQ(copy.rect.height, 40.0f);
    EXPECT_EQ(copy.image->sprite, "jewelSprite");
    ASSERT_EQ(copy.children().size(), 1u);
    UiObject& copyText = *copy.children()[0];
    EXPECT_EQ(copyText.label->text, "+2");

    auto* copyProbe = platform::Screen::BehaviourOn<Probe>(&copy);
    auto* copyTextProbe = platform::Screen::BehaviourOn<Probe>(&copyText);
    ASSERT_NE(copyProbe, nullptr);
    ASSERT_NE(copyTextProbe, nullptr);
    EXPECT_NE(copyProbe, &templProbe);
    EXPECT_EQ(&copyProbe->object(), &copy);
    EXPECT_EQ(copyProbe->count, 0);  // fresh: layout values stay with the template
    EXPECT_EQ(templProbe.count, 5);
    // Two behaviours from the layout and two from the copy.
    EXPECT_EQ(screen().behaviours().size(), 4u);
    // The copy loads and starts inside the call, although it is hidden and no frame has run. Here
    // the object comes before its child, unlike in an opened layout.
    EXPECT_THAT(journal, ElementsAre("load jewel", "load jewel_text", "start jewel", "start jewel_text"));

    copyText.label->text = "+3";
    // Changing the copy's text leaves the template's alone, so the parts are copied and not
    // shared.
    EXPECT_EQ(Text(*templ.children()[0]), "+2");
}

// Every part of an object differs from its default in the template, so a
// copy that dropped or reset any of them would not compare equal.
TEST_F(ScreensTest, InstantiateCopiesEveryPart) {
    WriteScreen("Parts", R"({"objects": [{"name": "shelf"}, {"name": "ctl", "behaviours": ["Probe"]},
        {"name": "full", "rect": [1, 2, 3, 4, 5], "landscape": [6, 7, 8, 9], "mask": true,
         "label": {"text": "t", "color": [0.1, 0.2, 0.3, 0.4], "size": 7, "align": "left", "wrap": true},
         "image": {"sprite": "s", "color": [0.5, 0.6, 0.7, 0.8]},
         "button": {"operation": "Poke", "interactable": false, "enabled": false},
         "input": {"text": "i", "placeholder": "p", "password": true},
         "grid": {"columns": 3, "cell": [11, 12], "spacing": [13, 14]},
         "renderer": {"material": "m", "offset": [15, 16]}, "audio": {"clip": "c"}}]})");
    OpenNow("Parts");
    UiObject& templ = Object("full");
    // These two values are set in code, on top of what the layout gives, so that they differ from
    // their defaults as well.
    templ.rotationY = 33.0f;
    templ.input->focused = true;

    UiObject& copy = screen().Instantiate(templ, Object("shelf"));

    // Compares the UiParts base alone. The two objects differ in their place in the tree, and that
    // is not part of the comparison.
    EXPECT_TRUE(static_cast<const UiParts&>(copy) == static_cast<const UiParts&>(templ));
    // Equality would also hold if the layout had set neither part on the template, so these two
    // are checked for being there at all.
    EXPECT_TRUE(copy.oriented.has_value());
    EXPECT_TRUE(copy.masksChildren);
}

TEST_F(ScreensTest, InstantiateRefusesABehaviourItCannotMake) {
    WriteScreen("Shelf", R"({"objects": [{"name": "shelf", "children": [{"name": "jewel", "behaviours": ["Probe"]}]}]})");
    OpenNow("Shelf");
    // A registry that has forgotten the type, as a renamed behaviour would be.
    engine.registry().Register("Probe", [](UiObject&, Screen&) { return std::unique_ptr<Behaviour>(); });
    // Counted before the attempt, because the failed copy must leave both the tree and the list of
    // behaviours as they were.
    const std::size_t before = Object("shelf").children().size();

    EXPECT_THROW(screen().Instantiate(Object("jewel"), Object("shelf")), std::logic_error);
    EXPECT_EQ(Object("shelf").children().size(), before);
    EXPECT_EQ(screen().behaviours().size(), 1u);
}

TEST_F(ScreensTest, InstantiatedDuringStartLoadsAndStartsOnce) {
    WriteScreen("Cloner", R"({"objects": [
        {"name": "ctl", "behaviours": [{"type": "Probe", "fields": {"cloneOnStart": "row"}}]},
        {"name": "list", "children": [{"name": "row", "behaviours": ["Probe"]}]},
        {"name": "last", "behaviours": ["Probe"]}]})");
    OpenNow("Cloner");
    // The copy is made while ctl starts, and it loads and starts on the spot. The second "start
    // row" is the template's own turn; the copy is not started again when the round goes on.
    EXPECT_THAT(journal, ElementsAre("load ctl", "load row", "load last", "start ctl", "load row", "start row",
                                     "start row", "start last"));
    EXPECT_EQ(Object("list").children().size(), 2u);
}

TEST_F(ScreensTest, DestroyLaterRemovesAtTheEndOfTheFrame) {
    WriteScreen("Fx", R"({"objects": [
        {"name": "ctl", "behaviours": ["Probe"]},
        {"name": "spark", "behaviours": [{"type": "Probe", "fields": {"armed": true, "delay": 1.0}}]}]})");
    OpenNow("Fx");
    Probe& spark = ProbeOn("spark");
    // Due on frame 30, ahead of the armed call, which would come on frame 60.
    screen().services().scheduler().Invoke(spark, "Vanish", 0.5);
    Frames(29);
    journal.clear();

    Frames(1);  // the spark asks to go; it still takes its frame step
    EXPECT_THAT(journal, ElementsAre("update ctl", "update spark", "destroy spark"));
    EXPECT_EQ(screen().Find("spark"), nullptr);
    EXPECT_EQ(screen().behaviours().size(), 1u);

    // Runs up to frame 90, well past the time of the armed call.
    Frames(60);  // its armed call died with it
    EXPECT_THAT(Steps(journal, {"late"}), IsEmpty());
}

TEST_F(ScreensTest, DestroyingNestedObjectsInOneFrameInAnyOrder) {
    WriteScreen("Nest", R"({"objects": [
        {"name": "outer", "behaviours": ["Probe"], "children": [
          {"name": "middle", "behaviours": ["Probe"], "children": [{"name": "inner", "behaviours": ["Probe"]}]}]},
        {"name": "other", "behaviours": ["Probe"]}]})");
    // Listed in sorted order, since next_permutation stops after the last ordering; starting
    // anywhere else would skip some of the six.
    std::vector<std::string> order{"inner", "middle", "outer"};
    do {
        OpenNow("Nest");
        for (const std::string& name : order) {
            // Removing an outer object takes the inner ones with it, so a request for one of those
            // may find its object already gone. Each ordering puts that case in a different place.
            screen().DestroyLater(Object(name));
        }
        screen().DestroyLater(Object(order[0]));  // asked twice
        // Opening the screen again destroyed what the previous round had left and wrote that down,
        // so the journal is cleared just before the frame under test.
        journal.clear();
        Frames(1);
        const std::string asked = order[0] + "," + order[1] + "," + order[2];
        // The objects may end in any order, but each ends exactly once, including the one asked
        // for twice.
        EXPECT_THAT(Steps(journal, {"destroy"}),
                    ::testing::UnorderedElementsAre("destroy outer", "destroy middle", "destroy inner"))
            << asked;
        EXPECT_EQ(screen().Find("outer"), nullptr) << asked;
        EXPECT_EQ(screen().Find("inner"), nullptr) << asked;
        ASSERT_EQ(screen().behaviours().size(), 1u) << asked;
        EXPECT_EQ(&screen().behaviours()[0]->object(), &Object("other")) << asked;
    } while (std::next_permutation(order.begin(), order.end()));
}

TEST_F(ScreensTest, UnknownDelayedCallIsLogged) {
    OpenNow("B");
    // Drained first, so that the expectation sees the lines of this one frame.
    engine.log().Drain();
    engine.services().scheduler().Invoke(ProbeOn("b_ctl"), "Nope", 0.0);
    Frames(1);
    // The behaviour describes itself by type and object name, and the operation's name follows
    // after a dot.
    EXPECT_THAT(engine.log().Drain(), ElementsAre("ERROR delayed call of an unknown operation Probe on \"b_ctl\".Nope"));
}

TEST_F(ScreensTest, HiddenBehavioursRestUntilShown) {
    WriteScreen("Hide", R"({"objects": [{"name": "box", "active": false, "children": [
        {"name": "pip", "behaviours": ["Probe"]}]}]})");
    OpenNow("Hide");
    journal.clear();
    Frames(2);
    EXPECT_THAT(journal, IsEmpty());
    // The pip's own flag was on the whole time; its hidden parent alone kept it from being
    // updated. Once shown, it takes one update per frame, without making up for the frames it
    // missed.
    Object("box").SetActive(true);
    Frames(1);
    EXPECT_THAT(journal, ElementsAre("update pip"));
}

}  // namespace
}  // namespace spellspin::platform
