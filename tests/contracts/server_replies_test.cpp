/*
 * Pins how plain-text server replies are read, through free functions that are handed strings and
 * judged by what they return. Integer and list readings run over tables of a reply and its
 * expected result, and a failed row prints the reply that caused it. The substring and theme
 * checks call their functions directly. No state is shared, so the tests can run in any order.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "contracts/server_replies.h"

namespace spellspin::contracts {
namespace {

struct IntegerCase {
    const char* reply;
    std::optional<int32_t> value;
};

TEST(ServerReplies, AnIntegerIsTheWholeReplyWithinThirtyTwoBits) {
    // 2147483647 is the last value that fits and one more gives nothing. 4294967297 is 2^32 + 1,
    // which would come out as 1 if a wider number were merely cut to 32 bits.
    const IntegerCase cases[] = {{"42", 42},          {"007", 7},        {"-3", -3},
                                 {"2147483647", 2147483647},           {"2147483648", std::nullopt},
                                 {"4294967297", std::nullopt},         {"", std::nullopt},
                                 {"42\n", std::nullopt},               {" 42", std::nullopt},
                                 {"+4", std::nullopt},                 {"no account", std::nullopt}};
    for (const auto& c : cases) {
        EXPECT_EQ(ReadInteger(c.reply), c.value) << c.reply;
    }
}

struct SplitCase {
    const char* reply;
    std::vector<std::string> entries;
};

TEST(ServerReplies, AListSplitsOnEverySeparatorKeepingEmptyEntries) {
    // A reply with n separators gives n + 1 entries, so an empty reply is one empty entry and a
    // lone separator is two.
    const SplitCase cases[] = {{"", {""}},
                               {"one", {"one"}},
                               {"a≠b≠c", {"a", "b", "c"}},
                               {"a≠≠c", {"a", "", "c"}},
                               {"≠", {"", ""}},
                               {"a=b≠", {"a=b", ""}}};
    for (const auto& c : cases) {
        EXPECT_EQ(SplitList(c.reply), c.entries) << c.reply;
    }
}

TEST(ServerReplies, SubstringTestsAreCaseSensitiveAndTheEmptyTextIsAlwaysFound) {
    EXPECT_TRUE(ReplyContains("account: success", kSuccessWord));
    EXPECT_FALSE(ReplyContains("Success", kSuccessWord));
    EXPECT_TRUE(ReplyContains("", ""));
    EXPECT_FALSE(ReplyContains("", kExistsWord));
}

TEST(ServerReplies, AThemeIsOwnedWhenItsCodeIsInTheReply) {
    // The digit 1 stands in both codes, yet theme 1 must not count as owned: a match on any digit
    // would add it to 2 and 4.
    const std::string reply = "21 41";
    std::vector<int32_t> owned;
    for (int32_t theme = 1; theme <= 5; ++theme) {
        if (ReplyOwnsTheme(reply, theme)) {
            owned.push_back(theme);
        }
    }
    EXPECT_EQ(owned, (std::vector<int32_t>{2, 4}));
}

}  // namespace
}  // namespace spellspin::contracts
