/*
 * Pins the shop's rules as plain functions of a theme number, an ownership text and a price text.
 * An empty optional in an expected result means there is no answer: a refused purchase, no preview
 * value, or no neighbouring theme.
 */
#include <gtest/gtest.h>

#include <optional>

#include "themes/rules/shop_rules.h"

namespace spellspin::themes {
namespace {

struct PurchaseCase {
    int32_t theme;
    const char* ownership;
    const char* label;
    std::optional<int32_t> balance;
};

TEST(ShopRulesTest, PurchaseTable) {
    // The price is 5, so "17" leaves 12, "5" leaves 0 and "4" is refused. Only the exact text
    // "true" counts as owned, so "TRUE" still buys. Themes 0 and 6 are refused even with enough
    // money, as are labels that are not a plain number in range.
    const PurchaseCase cases[] = {
        {1, "false", "5", 0},           {5, "", "17", 12},          {3, "TRUE", "6", 1},
        {1, "false", "4", std::nullopt}, {2, "true", "50", std::nullopt}, {0, "", "50", std::nullopt},
        {1, "false", "", std::nullopt},  {1, "false", "-5", std::nullopt}, {1, "false", "5 ", std::nullopt},
        {1, "false", "99999999999", std::nullopt}, {6, "false", "50", std::nullopt},
        {1, "false", "2147483647", 2147483642},
    };
    for (const PurchaseCase& c : cases) {
        EXPECT_EQ(BalanceAfterPurchase(c.theme, c.ownership, c.label), c.balance)
            << c.theme << " " << c.ownership << " " << c.label;
    }
}

TEST(ShopRulesTest, LockTable) {
    EXPECT_FALSE(LockFor(0, "false").shown);
    EXPECT_EQ(LockFor(0, "false").oneGamePreview, std::nullopt);
    EXPECT_FALSE(LockFor(4, "true").shown);
    EXPECT_EQ(LockFor(4, "true").oneGamePreview, 0);
    // Near misses of "true" leave the theme locked, with a preview value of 1 where an owned theme
    // has 0.
    for (const char* notOwned : {"false", "", "True", "true "}) {
        EXPECT_TRUE(LockFor(2, notOwned).shown) << notOwned;
        EXPECT_EQ(LockFor(2, notOwned).oneGamePreview, 1) << notOwned;
    }
    EXPECT_EQ(PriceText(true), "5");
    EXPECT_EQ(PriceText(false), "0");
}

TEST(ShopRulesTest, ArrowsStopAtBothEnds) {
    EXPECT_EQ(NextTheme(0), 1);
    EXPECT_EQ(NextTheme(4), 5);
    EXPECT_EQ(NextTheme(5), std::nullopt);
    EXPECT_EQ(PreviousTheme(5), 4);
    EXPECT_EQ(PreviousTheme(1), 0);
    EXPECT_EQ(PreviousTheme(0), std::nullopt);
}

}  // namespace
}  // namespace spellspin::themes
