/*
 * Builds screens from layout text and checks the outcome: either the tree of objects with their
 * components and behaviour fields, or a LoadError that names the file, the object and the reason.
 * The fixture supplies services kept in memory, a registry that knows the Probe behaviour, and an
 * empty screen for Build() to fill. Faulty layouts run as a table through one parameterized test,
 * while the other tests look up the built objects with Find() and read them back. Screens are
 * built here but not started.
 */
#include "platform/screens/layout_loader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/audio/audio.h"
#include "platform/device/display.h"
#include "platform/log/log.h"
#include "platform/screens/layout_cache.h"
#include "platform/random/random.h"
#include "platform/screens/load_error.h"
#include "platform/screens/screen_manager.h"
#include "platform/store/memory_store.h"
#include "platform/time/scheduler.h"
#include "probe_behaviour.h"

namespace spellspin::platform {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using testing::Probe;

// Build() gets its JSON as text, so for most tests this is just the path that errors must begin
// with. The missing-file test does try to open it, and needs it to be absent below the working
// directory.
constexpr const char* kFile = "screens/Test.json";

// GoogleTest makes a new fixture for each test, so Build() starts from a screen without objects
// left over from another test.
class LayoutLoaderTest : public ::testing::Test {
protected:
    // Registration has to come before any Build(), since a layout that names a behaviour the
    // registry does not know is an error. The members already exist when this body runs, although
    // they are declared further down.
    LayoutLoaderTest() { testing::RegisterProbe(registry, journal); }

    void Build(const std::string& json) { BuildLayout(json, screen, registry); }

    // The message of the LoadError that building throws; fails the test when
    // the layout builds.
    std::string ErrorOf(const std::string& json) {
        // Only a LoadError counts as the expected outcome. An exception of another type leaves
        // this function and fails the test by itself.
        try {
            Build(json);
        } catch (const LoadError& e) {
            return e.what();
        }
        // FAIL() cannot be used here because it returns without a value. ADD_FAILURE() records the
        // failure and carries on, so a string still has to be returned.
        ADD_FAILURE() << "the layout built: " << json;
        return {};
    }

    // The services a layout reaches as it loads, none of them a file.
    struct MemoryServices : Services {
        // Where a type is spelled out, as with SettingsStore and Audio, the service is entered
        // under that interface and not under the class that implements it. Code that asks for the
        // interface then finds the version kept in memory.
        MemoryServices() {
            Add(std::make_unique<Log>());
            Add(std::make_unique<Random>(1));
            Add<SettingsStore>(std::make_unique<MemoryStore>());
            Add(std::make_unique<Scheduler>());
            Add<Audio>(std::make_unique<RecordingAudio>());
            Add(std::make_unique<Display>());
        }
    };

    // The order of these members matters. The manager is built from the services and the registry,
    // and the screen from all three, so each must be declared after what it uses. Destruction runs
    // the other way, so the journal outlives the screen and the probes in it.
    std::vector<std::string> journal;
    MemoryServices services;
    BehaviourRegistry registry;
    ScreenManager manager{services, registry, "screens"};
    Screen screen{"Test", kFile, services, manager, registry};
};

// One faulty layout and what its error must say. As in the other table, the name ends up in the
// test's name and must be unique there.
struct BadLayout {
    std::string name;
    friend void PrintTo(const BadLayout& c, std::ostream* os) { *os << c.name; }
    std::string json;
    std::string object;  // empty when the fault is not inside an object
    // Matched as a part of the message, so the error may say more than this but must contain these
    // very words.
    std::string reason;
};

// A class of its own keeps the table apart from the plain tests, which use LayoutLoaderTest and
// have no parameter.
class BadLayoutTest : public LayoutLoaderTest, public ::testing::WithParamInterface<BadLayout> {};

TEST_P(BadLayoutTest, ThrowsNamingTheFileTheObjectAndTheReason) {
    const BadLayout& c = GetParam();
    const std::string message = ErrorOf(c.json);
    EXPECT_THAT(message, ::testing::StartsWith(std::string(kFile) + ":"));
    // The object named is the innermost one that has a name. A fault in "inner" must name "inner"
    // and not its parent "panel", but a child without a name can only be reported through its
    // parent.
    if (!c.object.empty()) {
        EXPECT_THAT(message, HasSubstr("object \"" + c.object + "\""));
    }
    EXPECT_THAT(message, HasSubstr(c.reason));
}

// Values are not converted to fit: 0 is no flag, true is no size and 2.5 is no column count. The
// count 4294967298 is 2 to the power of 32 plus 2, which would turn into a valid 2 if it were cut
// to 32 bits before the range was checked. UnknownOperation includes a Probe, so its error is
// about the operation's name and not about a screen without behaviours.
INSTANTIATE_TEST_SUITE_P(
    Faults, BadLayoutTest,
    ::testing::Values(
        BadLayout{"InvalidJson", R"({"objects": [ {"name": "panel" )", "", "not valid JSON"},
        BadLayout{"NotAnObject", R"([1, 2])", "", "must be a JSON object"},
        BadLayout{"UnknownTopKey", R"({"object": []})", "", "unknown key \"object\""},
        BadLayout{"ObjectsNotAList", R"({"objects": {"name": "panel"}})", "", "\"objects\" must be a list"},
        BadLayout{"UnknownObjectKey", R"({"objects": [{"name": "panel", "colour": [1, 0, 0]}]})", "panel",
                  "unknown key \"colour\""},
        BadLayout{"UnknownComponentKey", R"({"objects": [{"name": "panel", "label": {"txt": "Hi"}}]})", "panel",
                  "unknown key \"txt\""},
        BadLayout{"NestedObjectNamed",
                  R"({"objects": [{"name": "panel", "children": [{"name": "inner", "imag": {}}]}]})", "inner",
                  "unknown key \"imag\""},
        BadLayout{"ChildWithoutName", R"({"objects": [{"name": "panel", "children": [{"tag": "x"}]}]})", "panel",
                  "needs a \"name\""},
        BadLayout{"UnknownBehaviour", R"({"objects": [{"name": "panel", "behaviours": ["Nope"]}]})", "panel",
                  "unknown behaviour \"Nope\""},
        BadLayout{"UnknownField",
                  R"({"objects": [{"name": "panel", "behaviours": [{"type": "Probe", "fields": {"cnt": 1}}]}]})",
                  "panel", "Probe: unknown field \"cnt\""},
        BadLayout{"FieldOfTheWrongType",
                  R"({"objects": [{"name": "panel", "behaviours": [{"type": "Probe", "fields": {"count": "3"}}]}]})",
                  "panel", "field \"count\" needs a 32-bit integer"},
        BadLayout{"FieldsNotAnObject",
                  R"({"objects": [{"name": "panel", "behaviours": [{"type": "Probe", "fields": [1]}]}]})", "panel",
                  "\"fields\" of Probe must be an object"},
        BadLayout{"BehaviourOfNeitherForm", R"({"objects": [{"name": "panel", "behaviours": [7]}]})", "panel",
                  "a behaviour is a type name"},
        BadLayout{"UnknownOperation",
                  R"({"objects": [{"name": "go", "button": {"operation": "Nope"}}, {"name": "ctl", "behaviours": ["Probe"]}]})",
                  "go", "unknown operation \"Nope\""},
        BadLayout{"ButtonWithoutOperation", R"({"objects": [{"name": "go", "button": {}}]})", "go",
                  "needs an \"operation\""},
        BadLayout{"TextOfTheWrongType", R"({"objects": [{"name": "panel", "label": {"text": 5}}]})", "panel",
                  "\"text\" has the wrong type"},
        BadLayout{"ActiveNotAFlag", R"({"objects": [{"name": "panel", "active": 0}]})", "panel",
                  "\"active\" has the wrong type"},
        BadLayout{"SizeNotANumber", R"({"objects": [{"name": "panel", "label": {"size": true}}]})", "panel",
                  "\"size\" has the wrong type"},
        BadLayout{"ColumnsNotWhole", R"({"objects": [{"name": "grid", "grid": {"columns": 2.5}}]})", "grid",
                  "\"columns\" has the wrong type"},
        BadLayout{"ColumnsBeyondInt32", R"({"objects": [{"name": "grid", "grid": {"columns": 4294967298}}]})",
                  "grid", "\"columns\" has the wrong type"},
        BadLayout{"NoColumns", R"({"objects": [{"name": "grid", "grid": {"columns": 0}}]})", "grid",
                  "at least one column"},
        BadLayout{"ShortRect", R"({"objects": [{"name": "panel", "rect": [1, 2, 3]}]})", "panel",
                  "\"rect\" needs 4 to 5 numbers"},
        BadLayout{"RectOfTexts", R"({"objects": [{"name": "panel", "rect": [1, 2, 3, "4"]}]})", "panel",
                  "\"rect\" needs numbers"},
        BadLayout{"UnknownAlignment", R"({"objects": [{"name": "panel", "label": {"align": "middle"}}]})", "panel",
                  "unknown alignment \"middle\""}),
    [](const auto& info) { return info.param.name; });

TEST_F(LayoutLoaderTest, GoodLayoutBuildsTheTreeWithComponentsAndFields) {
    // The button "go" comes before "ctl", whose Probe answers its operation. The layout must still
    // build, so operations cannot be checked until the behaviours of later objects are known.
    Build(R"({
      "objects": [
        {"name": "board", "tag": "page", "rect": [540, 960, 1000, 1200],
         "grid": {"columns": 3, "cell": [200, 120], "spacing": [10, 20]},
         "children": [
           {"name": "tile", "tag": "onset", "active": false, "rect": [1, 2, 3, 4, 5],
            "label": {"text": "bl", "color": [0.5, 0.25, 0], "size": 60, "align": "left"},
            "image": {"sprite": "tileImg", "color": [1, 1, 1, 0.5]}},
           {"name": "go", "button": {"operation": "Poke", "interactable": false}}
         ]},
        {"name": "name_input", "input": {"placeholder": "Name", "password": true}},
        {"name": "bg", "renderer": {"material": "scroll", "offset": [0.5, 0]}, "audio": {"clip": "beep"}},
        {"name": "ctl", "behaviours": [
          {"type": "Probe", "fields": {"count": -7, "armed": true, "delay": 2.5, "next": "Game",
                                       "words": ["spell", "spin"]}},
          "Probe"]}
      ]})");

    UiObject& root = screen.root();
    // Just the top level is counted: "tile" and "go" belong to "board". The assertion stops the
    // test here if the count is wrong, before the indexing below could run past the end.
    ASSERT_EQ(root.children().size(), 4u);
    EXPECT_EQ(root.children()[0]->name(), "board");
    EXPECT_EQ(root.children()[3]->name(), "ctl");

    UiObject* board = screen.Find("board");
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->tag(), "page");
    EXPECT_FLOAT_EQ(board->rect.width, 1000.0f);
    ASSERT_TRUE(board->grid.has_value());
    EXPECT_EQ(board->grid->columns, 3);
    // The second number of a pair is the vertical one: "cell" [200, 120] gives a height of 120,
    // and "spacing" [10, 20] gives 20 between rows.
    EXPECT_FLOAT_EQ(board->grid->cellHeight, 120.0f);
    EXPECT_FLOAT_EQ(board->grid->spacingY, 20.0f);
    // A component that the layout does not mention is absent, not present with default values.
    EXPECT_FALSE(board->label.has_value());

    UiObject* tile = screen.Find("tile");
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tile->parent(), board);
    EXPECT_FALSE(tile->activeSelf());
    EXPECT_FLOAT_EQ(tile->rect.x, 1.0f);
    EXPECT_FLOAT_EQ(tile->rect.y, 2.0f);
    EXPECT_FLOAT_EQ(tile->rect.width, 3.0f);
    EXPECT_FLOAT_EQ(tile->rect.height, 4.0f);
    // The optional fifth number of a rect is z; the first four are x, y, width and height.
    EXPECT_FLOAT_EQ(tile->rect.z, 5.0f);
    ASSERT_TRUE(tile->label.has_value());
    EXPECT_EQ(tile->label->text, "bl");
    // The layout gives three numbers for this colour, and alpha is filled in as 1. The image's
    // colour has a fourth number, 0.5, which is kept.
    EXPECT_EQ(tile->label->color, (Color{0.5f, 0.25f, 0.0f, 1.0f}));
    EXPECT_FLOAT_EQ(tile->label->size, 60.0f);
    EXPECT_EQ(tile->label->align, Align::Left);
    ASSERT_TRUE(tile->image.has_value());
    EXPECT_EQ(tile->image->sprite, "tileImg");
    EXPECT_FLOAT_EQ(tile->image->color.a, 0.5f);

    UiObject* go = screen.Find("go");
    ASSERT_NE(go, nullptr);
    ASSERT_TRUE(go->button.has_value());
    EXPECT_EQ(go->button->operation, "Poke");
    EXPECT_FALSE(go->button->interactable);
    // A button has two separate switches. Turning "interactable" off in the layout leaves
    // "enabled" on.
    EXPECT_TRUE(go->button->enabled);
    // the button's own object has no behaviour; the screen's controller answers
    EXPECT_EQ(screen.ResolveOperation(*go, "Poke"), screen.behaviours()[0].get());

    UiObject* input = screen.Find("name_input");
    ASSERT_NE(input, nullptr);
    ASSERT_TRUE(input->input.has_value());
    EXPECT_EQ(input->input->placeholder, "Name");
    EXPECT_TRUE(input->input->password);
    // The placeholder is kept apart from what has been typed, so a new input holds no text.
    EXPECT_EQ(input->input->text, "");

    UiObject* bg = screen.Find("bg");
    ASSERT_NE(bg, nullptr);
    ASSERT_TRUE(bg->renderer.has_value());
    EXPECT_EQ(bg->renderer->material, "scroll");
    EXPECT_FLOAT_EQ(bg->renderer->offsetX, 0.5f);
    ASSERT_TRUE(bg->audio.has_value());
    EXPECT_EQ(bg->audio->clip, "beep");

    UiObject* ctl = screen.Find("ctl");
    ASSERT_NE(ctl, nullptr);
    ASSERT_EQ(ctl->behaviours.size(), 2u);
    ASSERT_EQ(screen.behaviours().size(), 2u);
    // The object and the screen refer to the same instance. The screen's list holds the smart
    // pointer, while the object keeps a plain pointer that is good only as long as the screen's
    // entry.
    EXPECT_EQ(ctl->behaviours[0], screen.behaviours()[0].get());
    auto* configured = dynamic_cast<Probe*>(ctl->behaviours[0]);
    auto* plain = dynamic_cast<Probe*>(ctl->behaviours[1]);
    ASSERT_NE(configured, nullptr);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(configured->count, -7);
    EXPECT_TRUE(configured->armed);
    EXPECT_FLOAT_EQ(configured->delay, 2.5f);
    EXPECT_EQ(configured->next, "Game");
    EXPECT_THAT(configured->words, ElementsAre("spell", "spin"));
    // The second Probe was given as a bare name. It is an instance of its own with default values,
    // and nothing set on the first one may show up in it.
    EXPECT_EQ(plain->count, 0);
    EXPECT_FALSE(plain->armed);

    // building only builds: the load and start steps are the screen manager's
    EXPECT_TRUE(journal.empty());
    // No work may be queued for the behaviour either, even though its "delay" field was set to
    // 2.5.
    EXPECT_EQ(services.scheduler().PendingFor(*configured), 0u);
}

TEST_F(LayoutLoaderTest, DefaultsOfAnObjectWithoutComponents) {
    // An empty "label" block still creates the label, with each value at its default. That differs
    // from leaving the key out, as the absent image and button show.
    Build(R"({"objects": [{"name": "empty", "label": {}}]})");
    UiObject* empty = screen.Find("empty");
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(empty->activeSelf());
    EXPECT_EQ(empty->tag(), "");
    ASSERT_TRUE(empty->label.has_value());
    EXPECT_EQ(empty->label->text, "");
    EXPECT_EQ(empty->label->color, kWhite);
    EXPECT_EQ(empty->label->align, Align::Center);
    EXPECT_FALSE(empty->image.has_value());
    EXPECT_FALSE(empty->button.has_value());
}

TEST_F(LayoutLoaderTest, AnObjectMovesToItsLandscapePlaceWhenTheWindowTurns) {
    Build(R"({"objects": [{"name": "board", "rect": [290, 1160, 480, 940], "landscape": [765, 740, 730, 620]},
                          {"name": "fixed", "rect": [10, 20, 30, 40]}]})");
    UiObject& board = *screen.Find("board");
    // The argument is true for portrait, so false asks for the landscape place.
    screen.ApplyOrientation(false);
    EXPECT_FLOAT_EQ(board.rect.x, 765.0f);
    EXPECT_FLOAT_EQ(board.rect.height, 620.0f);
    // An object without a "landscape" entry stays at its one rect when the window turns.
    EXPECT_FLOAT_EQ(screen.Find("fixed")->rect.x, 10.0f);

    // Moves made by the game stand until the orientation changes again.
    board.rect.x = 700.0f;
    // The same orientation a second time must change nothing; otherwise the 700 set above would
    // jump back to 765.
    screen.ApplyOrientation(false);
    EXPECT_FLOAT_EQ(board.rect.x, 700.0f);
    screen.ApplyOrientation(true);
    // Turning back restores the 290 from the layout's "rect". The 700 belonged to the landscape
    // place and is not carried over.
    EXPECT_FLOAT_EQ(board.rect.x, 290.0f);
    EXPECT_FLOAT_EQ(board.rect.width, 480.0f);
}

TEST_F(LayoutLoaderTest, ALandscapePlaceNeedsFourOrFiveNumbers) {
    EXPECT_THAT(ErrorOf(R"({"objects": [{"name": "board", "landscape": [1, 2]}]})"),
                HasSubstr("object \"board\": \"landscape\" needs 4 to 5 numbers"));
}

TEST_F(LayoutLoaderTest, AnEmptyLayoutIsAnEmptyScreen) {
    // The "objects" key may be left out, but the text must still be a JSON object.
    Build("{}");
    EXPECT_TRUE(screen.root().children().empty());
    EXPECT_TRUE(screen.behaviours().empty());
}

TEST_F(LayoutLoaderTest, MissingFileNamesTheFile) {
    try {
        // The path goes through a real cache, because reading files is its part of the work and
        // BuildLayout() only sees text. The error has the same form as a build error, with the
        // path first.
        LayoutCache().Get(kFile);
        FAIL() << "a missing file loaded";
    } catch (const LoadError& e) {
        EXPECT_THAT(e.what(), HasSubstr(std::string(kFile) + ": cannot read the layout file"));
    }
}

}  // namespace
}  // namespace spellspin::platform
