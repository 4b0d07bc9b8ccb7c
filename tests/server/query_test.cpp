/*
 * Tests how a raw query string is split into keys and values, how percent escapes are decoded, and
 * when a value is refused. A table of raw values runs through one parameterised test; the plain
 * tests cover splitting, missing, repeated and escaped keys. An empty text can belong to a present
 * value or to a refused one, so the state has to be read along with it.
 */
#include "server/http/query.h"

#include <gtest/gtest.h>

#include <ostream>

namespace spellspin::server {
namespace {

using State = QueryValue::State;

// For a refused value the expected text is empty: no half-decoded remainder may leak out.
struct DecodeCase {
    const char* raw;
    State state;
    const char* text;
};

// GoogleTest finds this by its name and argument type and shows the raw text of a failing case
// instead of its bytes.
void PrintTo(const DecodeCase& c, std::ostream* out) { *out << '"' << c.raw << '"'; }

class QueryDecoding : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(QueryDecoding, DecodesOrRefusesTheValue) {
    const auto& c = GetParam();
    // The value passes through the whole parser as part of a pair, so a bare '&' in a case would
    // split it; write it as %26.
    const QueryValue value = Query::Parse(std::string("v=") + c.raw).Get("v");
    EXPECT_EQ(value.state, c.state) << c.raw;
    EXPECT_EQ(value.text, c.text) << c.raw;
}

// Splitting comes before decoding, so the escaped separators in "%26%3D%23" are plain data and
// give "&=#". Refusals cover missing or wrong hex digits, control characters, and bytes that do
// not form valid UTF-8.
INSTANTIATE_TEST_SUITE_P(
    Values, QueryDecoding,
    ::testing::Values(DecodeCase{"plain", State::Present, "plain"},
                      DecodeCase{"a+b", State::Present, "a+b"},          // a plus stays a plus
                      DecodeCase{"a%2Bb", State::Present, "a+b"},
                      DecodeCase{"a%20b", State::Present, "a b"},
                      DecodeCase{"%26%3D%23", State::Present, "&=#"},
                      DecodeCase{"%e2%89%a0", State::Present, "≠"},
                      DecodeCase{"", State::Present, ""},
                      DecodeCase{"%", State::Invalid, ""},
                      DecodeCase{"%4", State::Invalid, ""},
                      DecodeCase{"ab%", State::Invalid, ""},
                      DecodeCase{"%G1", State::Invalid, ""},
                      DecodeCase{"%1G", State::Invalid, ""},
                      DecodeCase{"a%00b", State::Invalid, ""},    // NUL
                      DecodeCase{"a%0Ab", State::Invalid, ""},    // line break
                      DecodeCase{"a%0db", State::Invalid, ""},
                      DecodeCase{"%1F", State::Invalid, ""},
                      DecodeCase{"%7F", State::Invalid, ""},
                      DecodeCase{"%FF", State::Invalid, ""},      // not UTF-8
                      DecodeCase{"%C0%AF", State::Invalid, ""},   // overlong
                      DecodeCase{"%ED%A0%80", State::Invalid, ""},  // surrogate
                      DecodeCase{"%E2%89", State::Invalid, ""}));  // cut short

TEST(Query, SplitsPairsOnAmpersandsAndTheFirstEqualsSign) {
    const Query query = Query::Parse("user_id=a%40b.c&jewels=12&x=1=2");
    EXPECT_EQ(query.Get("user_id").text, "a@b.c");
    EXPECT_EQ(query.Get("jewels").text, "12");
    // The first '=' ends the key, so the second one belongs to the value.
    EXPECT_EQ(query.Get("x").text, "1=2");
}

TEST(Query, AbsentKeysAndKeysWithoutValues) {
    // The pieces are "id", an empty one, "=5" and "name=". The empty piece must be skipped:
    // counted as an empty key it would repeat the one from "=5" and make it invalid.
    const Query query = Query::Parse("id&&=5&name=");
    EXPECT_EQ(query.Get("id").state, State::Present);
    EXPECT_EQ(query.Get("id").text, "");
    EXPECT_EQ(query.Get("name").state, State::Present);
    EXPECT_EQ(query.Get("missing").state, State::Absent);
    EXPECT_FALSE(query.Has("missing"));
    EXPECT_EQ(query.Get("").state, State::Present);
}

TEST(Query, AKeyGivenTwiceIsInvalid) {
    const Query query = Query::Parse("id=a&id=b&other=c");
    // Neither value wins, since picking the first or the last would hide the conflict; the other
    // pairs stay usable.
    EXPECT_EQ(query.Get("id").state, State::Invalid);
    EXPECT_EQ(query.Get("other").text, "c");
}

TEST(Query, EscapedKeysAreDecodedAndBrokenKeysDropped) {
    // "%5F" is an underscore. "%zz" has no hex digits, so that pair is dropped, not kept under its
    // raw spelling, and its neighbour still counts.
    const Query query = Query::Parse("user%5Fid=a&bad%zz=b");
    EXPECT_EQ(query.Get("user_id").text, "a");
    EXPECT_EQ(query.Get("bad%zz").state, State::Absent);
}

}  // namespace
}  // namespace spellspin::server
