/*
 * Checks how server replies about an account are read and which theme is then applied. Three
 * tables feed whole reply bodies, including empty ones and HTML pages, to the readers of a total,
 * of the owned themes and of the online list. A last test covers the choice of theme, with
 * ownership passed in as a function.
 */
#include "menu/rules/account_sync.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace spellspin::menu {
namespace {

struct TotalCase {
    std::string reply;
    // Empty when the reply is refused. A bad reply is not repaired: "12abc" does not give 12, and
    // 2147483648, one past the int32_t maximum, is not held at it.
    std::optional<std::string> stored;
};

class TotalFromReplyTest : public ::testing::TestWithParam<TotalCase> {};

TEST_P(TotalFromReplyTest, TakesOnlyAWholeCountInRange) {
    const TotalCase& c = GetParam();
    EXPECT_EQ(TotalFromReply(c.reply), c.stored) << "reply \"" << c.reply << "\"";
}

INSTANTIATE_TEST_SUITE_P(
    Replies, TotalFromReplyTest,
    ::testing::Values(TotalCase{"0", "0"}, TotalCase{"42", "42"}, TotalCase{"2147483647", "2147483647"},
                      TotalCase{"007", "7"},  // stored as the plain number
                      TotalCase{"", std::nullopt},  // a network failure
                      TotalCase{"99999999999", std::nullopt}, TotalCase{"2147483648", std::nullopt},
                      TotalCase{"+5", std::nullopt}, TotalCase{" 5", std::nullopt},
                      TotalCase{"5 ", std::nullopt}, TotalCase{"5\n", std::nullopt},
                      TotalCase{"12abc", std::nullopt}, TotalCase{"-5", std::nullopt},
                      TotalCase{"\xff\xfe" "5", std::nullopt},
                      TotalCase{"<html><body>500 Internal Server Error</body></html>", std::nullopt}));

struct ThemesCase {
    std::string reply;
    // Theme n is owned where the digit n is followed directly by 1, for n from 1 to 5. The result
    // is in theme order, not reply order: "511" holds "51" first, yet gives 1, 5.
    std::vector<int32_t> owned;
};

class OwnedThemesInReplyTest : public ::testing::TestWithParam<ThemesCase> {};

TEST_P(OwnedThemesInReplyTest, FindsEachThemesCode) {
    const ThemesCase& c = GetParam();
    EXPECT_EQ(OwnedThemesInReply(c.reply), c.owned) << "reply \"" << c.reply << "\"";
}

INSTANTIATE_TEST_SUITE_P(
    Replies, OwnedThemesInReplyTest,
    ::testing::Values(ThemesCase{"", {}}, ThemesCase{"21,41", {2, 4}}, ThemesCase{"11 21 31 41 51", {1, 2, 3, 4, 5}},
                      ThemesCase{"10 20 30 40 50", {}},
                      ThemesCase{"511", {1, 5}},  // "51" and "11" overlap; both count
                      ThemesCase{"61 01", {}}, ThemesCase{"<html>31</html>", {3}}));

struct ListCase {
    std::string reply;
    // With n separators there are n + 1 lines, up to eight; text past the eighth is dropped, not
    // joined to it. A byte that is not valid UTF-8 comes back as U+FFFD, written here as its three
    // bytes.
    std::vector<std::string> lines;
};

class OnlineListLinesTest : public ::testing::TestWithParam<ListCase> {};

TEST_P(OnlineListLinesTest, SplitsKeepsEmptiesAndStopsAtEight) {
    const ListCase& c = GetParam();
    EXPECT_EQ(OnlineListLines(c.reply), c.lines) << "reply \"" << c.reply << "\"";
}

INSTANTIATE_TEST_SUITE_P(
    Replies, OnlineListLinesTest,
    ::testing::Values(ListCase{"", {""}},  // a failed request empties line 1 only
                      ListCase{"Ann 30", {"Ann 30"}},
                      ListCase{"Ann 30≠Bo 20≠Cy 10", {"Ann 30", "Bo 20", "Cy 10"}},
                      ListCase{"a≠≠c≠", {"a", "", "c", ""}},
                      ListCase{"1≠2≠3≠4≠5≠6≠7≠8≠9≠10", {"1", "2", "3", "4", "5", "6", "7", "8"}},
                      ListCase{"≠≠≠≠≠≠≠≠≠", {"", "", "", "", "", "", "", ""}},
                      ListCase{"Zoë 5≠李 4", {"Zoë 5", "李 4"}},
                      ListCase{"bad\xff" "byte≠ok", {"bad\xEF\xBF\xBD" "byte", "ok"}}));

TEST(ThemeToApplyTest, ClassicAlwaysBoughtOnlyWhenOwnedOthersNever) {
    const std::set<int32_t> owned{3};
    const auto isOwned = [&owned](int32_t theme) { return owned.contains(theme); };
    struct Case {
        int32_t curTheme;
        // No value means that the number is no theme at all, which differs from 0, the fallback
        // for a real theme that is not owned: with 3 owned, 5 gives 0 but 6 gives nothing.
        std::optional<int32_t> applied;
    };
    for (const Case& c : {Case{0, 0}, Case{3, 3}, Case{1, 0}, Case{5, 0}, Case{6, std::nullopt},
                          Case{-1, std::nullopt}, Case{2147483647, std::nullopt}}) {
        EXPECT_EQ(ThemeToApply(c.curTheme, isOwned), c.applied) << "cur_theme " << c.curTheme;
    }
}

}  // namespace
}  // namespace spellspin::menu
