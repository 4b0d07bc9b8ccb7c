/*
 * Decides what the shop allows without touching screen or store: callers pass in the texts and act
 * on the result. An empty optional tells them to change nothing.
 */
#include "themes/rules/shop_rules.h"

#include "contracts/decimal.h"
#include "contracts/settings_keys.h"
#include "contracts/themes.h"

namespace spellspin::themes {

bool Owned(int32_t theme, std::string_view ownershipText) {
    return theme == 0 || ownershipText == contracts::keys::kOwnedFlag;
}

ShopLock LockFor(int32_t theme, std::string_view ownershipText) {
    if (theme == 0) {
        return {false, std::nullopt};
    }
    const bool locked = !Owned(theme, ownershipText);
    return {locked, locked ? 1 : 0};
}

// The "5" is written out here, so it must change together with kThemePrice.
std::string_view PriceText(bool lockShown) { return lockShown ? "5" : "0"; }

std::optional<int32_t> BalanceAfterPurchase(int32_t theme, std::string_view ownershipText, std::string_view jewelLabel) {
    const std::optional<int32_t> jewels = contracts::ParseDecimalInt32(jewelLabel);
    // The parse result is tested first because *jewels is read at the end of the same condition.
    // For a locked theme "12" leaves 7, "5" leaves 0 and "4" buys nothing.
    if (!jewels || !contracts::IsThemeNumber(theme) || Owned(theme, ownershipText) || *jewels < kThemePrice) {
        return std::nullopt;
    }
    return *jewels - kThemePrice;
}

std::optional<int32_t> NextTheme(int32_t page) {
    // Page 4 gives 5, page 5 gives nothing, and a negative page is refused too.
    if (page >= 0 && page < contracts::kThemeCount - 1) {
        return page + 1;
    }
    return std::nullopt;
}

std::optional<int32_t> PreviousTheme(int32_t page) {
    if (page > 0 && page < contracts::kThemeCount) {
        return page - 1;
    }
    return std::nullopt;
}

}  // namespace spellspin::themes
