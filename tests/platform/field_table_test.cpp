/*
 * Checks the table through which a controller's members are read and written by name. A member is
 * added once by its address; Get then prints its present value as text, and Set stores a JSON
 * value if its type and range fit. Set answers nullopt when it has stored the value and a reason
 * when it has refused it. The cases are mostly rows of parameterised suites, each run on a fresh
 * Controller.
 */
#include "platform/screens/field_table.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/scene/ui_object.h"

namespace spellspin::platform {
namespace {

using nlohmann::json;

// One field of every kind a controller has.
struct Controller {
    // The table keeps the addresses of this object's own members, so a Controller must stay where
    // it was built: in a copy, the table would still point at the members of the first one. Tests
    // therefore pass it by reference.
    Controller() {
        table.Add("curLevel", &curLevel);
        table.Add("paused", &paused);
        table.Add("timeLeft", &timeLeft);
        table.Add("userName", &userName);
        table.Add("wordsMade", &wordsMade);
        table.Add("onsetPickedObj", &picked);
    }

    int32_t curLevel = 0;
    bool paused = false;
    float timeLeft = 0.0f;
    std::string userName;
    std::vector<std::string> wordsMade;
    UiObject* picked = nullptr;
    // Something for picked to point at; an object prints as its name.
    UiObject tile{"onset_7"};
    FieldTable table;
};

// One printing check: set changes a fresh Controller, then the named field must print as printed.
// The name becomes part of the test's name, so it must be unique in its suite and hold only
// letters, digits and underscores.
struct PrintCase {
    std::string name;
    // GoogleTest finds this function through the type of its argument and shows the case by name
    // in its messages, not as raw bytes.
    friend void PrintTo(const PrintCase& c, std::ostream* os) { *os << c.name; }
    std::function<void(Controller&)> set;
    std::string field;
    std::string printed;
};

class FieldPrintTest : public ::testing::TestWithParam<PrintCase> {};

TEST_P(FieldPrintTest, PrintsAsTheScriptDriverShowsIt) {
    Controller c;
    GetParam().set(c);
    EXPECT_EQ(c.table.Get(GetParam().field), GetParam().printed);
}

// The numeric limits show that no digit is lost, and 0.1f must print as 0.1 without the digits of
// its binary rounding. Commas stand between list entries even where these are empty, so two empty
// texts print as one comma, while an empty list prints as empty text.
INSTANTIATE_TEST_SUITE_P(
    Kinds, FieldPrintTest,
    ::testing::Values(
        PrintCase{"IntZero", [](Controller&) {}, "curLevel", "0"},
        PrintCase{"IntNegative", [](Controller& c) { c.curLevel = -42; }, "curLevel", "-42"},
        PrintCase{"IntMax", [](Controller& c) { c.curLevel = std::numeric_limits<int32_t>::max(); }, "curLevel",
                  "2147483647"},
        PrintCase{"IntMin", [](Controller& c) { c.curLevel = std::numeric_limits<int32_t>::min(); }, "curLevel",
                  "-2147483648"},
        PrintCase{"FlagSet", [](Controller& c) { c.paused = true; }, "paused", "1"},
        PrintCase{"FlagClear", [](Controller&) {}, "paused", "0"},
        PrintCase{"FloatWhole", [](Controller& c) { c.timeLeft = 60.0f; }, "timeLeft", "60"},
        PrintCase{"FloatFraction", [](Controller& c) { c.timeLeft = 2.5f; }, "timeLeft", "2.5"},
        PrintCase{"FloatTenth", [](Controller& c) { c.timeLeft = 0.1f; }, "timeLeft", "0.1"},
        PrintCase{"FloatNegative", [](Controller& c) { c.timeLeft = -0.75f; }, "timeLeft", "-0.75"},
        PrintCase{"Text", [](Controller& c) { c.userName = "Zoë 小明"; }, "userName", "Zoë 小明"},
        PrintCase{"EmptyText", [](Controller&) {}, "userName", ""},
        PrintCase{"NoObject", [](Controller&) {}, "onsetPickedObj", "none"},
        PrintCase{"Object", [](Controller& c) { c.picked = &c.tile; }, "onsetPickedObj", "onset_7"},
        PrintCase{"EmptyList", [](Controller&) {}, "wordsMade", ""},
        PrintCase{"List", [](Controller& c) { c.wordsMade = {"spell", "spin", "black"}; }, "wordsMade",
                  "spell,spin,black"},
        PrintCase{"ListWithAnEmptyMiddle", [](Controller& c) { c.wordsMade = {"a", "", "b"}; }, "wordsMade",
                  "a,,b"},
        PrintCase{"ListWithAnEmptyFirst", [](Controller& c) { c.wordsMade = {"", "spin"}; }, "wordsMade",
                  ",spin"},
        PrintCase{"ListOfEmpties", [](Controller& c) { c.wordsMade = {"", ""}; }, "wordsMade", ","}),
    [](const auto& info) { return info.param.name; });

TEST(FieldTableTest, UnknownFieldPrintsNothing) {
    Controller c;
    // Names are matched by case. An unknown name gives nullopt, which stays distinct from the
    // empty text that an empty field prints.
    EXPECT_EQ(c.table.Get("curlevel"), std::nullopt);
    EXPECT_EQ(c.table.Get(""), std::nullopt);
}

TEST(FieldTableTest, FieldIsReadWhenPrintedNotWhenAdded) {
    Controller c;
    // The change comes after the constructor has added the field, so a value copied at that time
    // would print 0 here.
    c.curLevel = 3;
    EXPECT_EQ(c.table.Get("curLevel"), "3");
    c.curLevel = 4;
    EXPECT_EQ(c.table.Get("curLevel"), "4");
}

// One accepted write. The value is JSON text, so a text field needs its own quotes inside the
// string, and printed is what Get shows afterwards.
struct SetCase {
    std::string name;
    friend void PrintTo(const SetCase& c, std::ostream* os) { *os << c.name; }
    std::string field;
    std::string value;  // JSON text
    std::string printed;
};

class FieldSetTest : public ::testing::TestWithParam<SetCase> {};

TEST_P(FieldSetTest, StoresALayoutValueOfTheRightType) {
    Controller c;
    EXPECT_EQ(c.table.Set(GetParam().field, json::parse(GetParam().value)), std::nullopt);
    EXPECT_EQ(c.table.Get(GetParam().field), GetParam().printed);
}

// What is stored and what is printed can differ in form: true prints as 1, and the list ["bl",
// "ack"] as bl,ack. A float field also takes a whole number, while the int field takes both ends
// of the 32-bit range.
INSTANTIATE_TEST_SUITE_P(
    Values, FieldSetTest,
    ::testing::Values(SetCase{"Int", "curLevel", "7", "7"}, SetCase{"IntMax", "curLevel", "2147483647", "2147483647"},
                      SetCase{"IntMin", "curLevel", "-2147483648", "-2147483648"},
                      SetCase{"Flag", "paused", "true", "1"}, SetCase{"FloatFromInteger", "timeLeft", "90", "90"},
                      SetCase{"Float", "timeLeft", "1.25", "1.25"}, SetCase{"Text", "userName", R"("Zoë")", "Zoë"},
                      SetCase{"List", "wordsMade", R"(["bl", "ack"])", "bl,ack"},
                      SetCase{"EmptyList", "wordsMade", "[]", ""}),
    [](const auto& info) { return info.param.name; });

// One refused write, with the exact message that Set must return.
struct RefusedCase {
    std::string name;
    friend void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }
    std::string field;
    std::string value;  // JSON text
    std::string reason;
};

class FieldRefusedTest : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(FieldRefusedTest, GivesTheReasonAndKeepsTheOldValue) {
    Controller c;
    // The fields start with values other than their defaults, so a refused write that cleared or
    // zeroed one of them would be noticed.
    c.curLevel = 9;
    c.paused = true;
    c.timeLeft = 3.5f;
    c.userName = "kept";
    c.wordsMade = {"kept"};
    const std::string before = c.table.Get(GetParam().field).value_or("<unknown>");
    EXPECT_EQ(c.table.Set(GetParam().field, json::parse(GetParam().value)), GetParam().reason);
    EXPECT_EQ(c.table.Get(GetParam().field).value_or("<unknown>"), before);
}

// Types are not converted into each other: 1 is no flag and "3" is no integer.
// 18446744071562067968 is 2^64 - 2^31, which read as signed 64-bit becomes -2147483648 and would
// pass a range check made after the wrap. In the list ["spell", 1] the first entry is good, yet
// the old list must stay whole.
INSTANTIATE_TEST_SUITE_P(
    Faults, FieldRefusedTest,
    ::testing::Values(
        RefusedCase{"UnknownField", "curlevel", "1", "unknown field \"curlevel\""},
        RefusedCase{"IntFromText", "curLevel", R"("3")", "field \"curLevel\" needs a 32-bit integer"},
        RefusedCase{"IntFromFraction", "curLevel", "2.5", "field \"curLevel\" needs a 32-bit integer"},
        RefusedCase{"IntFromFlag", "curLevel", "true", "field \"curLevel\" needs a 32-bit integer"},
        RefusedCase{"IntAboveMax", "curLevel", "2147483648", "field \"curLevel\" needs a 32-bit integer"},
        RefusedCase{"IntBelowMin", "curLevel", "-2147483649", "field \"curLevel\" needs a 32-bit integer"},
        // beyond 64-bit signed: must not wrap round to -1
        RefusedCase{"IntHugeUnsigned", "curLevel", "18446744073709551615", "field \"curLevel\" needs a 32-bit integer"},
        RefusedCase{"IntWrapsToMin", "curLevel", "18446744071562067968", "field \"curLevel\" needs a 32-bit integer"},
        RefusedCase{"FlagFromNumber", "paused", "1", "field \"paused\" needs true or false"},
        RefusedCase{"FlagFromText", "paused", R"("true")", "field \"paused\" needs true or false"},
        RefusedCase{"FloatFromText", "timeLeft", R"("1.5")", "field \"timeLeft\" needs a number"},
        RefusedCase{"FloatFromFlag", "timeLeft", "false", "field \"timeLeft\" needs a number"},
        RefusedCase{"TextFromNumber", "userName", "5", "field \"userName\" needs a text"},
        RefusedCase{"TextFromNull", "userName", "null", "field \"userName\" needs a text"},
        RefusedCase{"ListFromText", "wordsMade", R"("spell")", "field \"wordsMade\" needs a list of texts"},
        RefusedCase{"ListWithANumber", "wordsMade", R"(["spell", 1])", "field \"wordsMade\" needs a list of texts"},
        RefusedCase{"Object", "onsetPickedObj", R"("onset_7")",
                    "field \"onsetPickedObj\" is set by the game, not by the layout"}),
    [](const auto& info) { return info.param.name; });

// Whole numbers print without a decimal point and fractions without trailing zeros.
TEST(FormatFloatTest, ShortestReadableForm) {
    EXPECT_EQ(FormatFloat(0.0f), "0");
    EXPECT_EQ(FormatFloat(30.0f), "30");
    EXPECT_EQ(FormatFloat(0.5f), "0.5");
    EXPECT_EQ(FormatFloat(-12.25f), "-12.25");
}

}  // namespace
}  // namespace spellspin::platform
