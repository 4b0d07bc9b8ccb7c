// If-None-Match as caches send it: one tag or a list, weak or strong, or "*".
#include "server/web/entity_tag.h"

#include <gtest/gtest.h>

namespace spellspin::server {
namespace {

// A header value and whether it must count as a match for the one tag all cases are compared with.
struct MatchCase {
    const char* field;
    bool hits;  // against "\"4-ab\""
};

class NoneMatchTest : public ::testing::TestWithParam<MatchCase> {};

TEST_P(NoneMatchTest, ComparesWeakly) {
    EXPECT_EQ(NoneMatchHits(GetParam().field, "\"4-ab\""), GetParam().hits) << GetParam().field;
}

// A comma inside quotes belongs to the tag and does not split the list, as "a,b" shows. Case
// matters both in the tag and in the W/ prefix, quotes must be present and closed, and the star
// counts only when it stands alone.
INSTANTIATE_TEST_SUITE_P(
    Fields, NoneMatchTest,
    ::testing::Values(MatchCase{"\"4-ab\"", true}, MatchCase{"W/\"4-ab\"", true}, MatchCase{"*", true},
                      MatchCase{" * ", true}, MatchCase{"\"x\", \"4-ab\"", true},
                      MatchCase{"\"x\",W/\"4-ab\"", true}, MatchCase{"\"a,b\", \"4-ab\"", true},
                      MatchCase{"\"4-ab-gzip\"", false}, MatchCase{"\"4-AB\"", false}, MatchCase{"4-ab", false},
                      MatchCase{"w/\"4-ab\"", false}, MatchCase{"\"4-ab", false}, MatchCase{"", false},
                      MatchCase{"\"x\" \"4-ab\"", false}, MatchCase{"\"x\", *", false}));

}  // namespace
}  // namespace spellspin::server
