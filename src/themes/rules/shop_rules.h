#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// The theme shop's rules, apart from any screen.
namespace spellspin::themes {

// What each of themes 1 to 5 costs in jewels; Classic is free.
inline constexpr int32_t kThemePrice = 5;

// Whether a theme is the player's: Classic always, the others when their
// ownership key holds exactly "true".
bool Owned(int32_t theme, std::string_view ownershipText);

// The lock state the shop shows for a theme, and what it stores under
// "oneGamePreview": nothing for Classic, 0 for an owned theme, 1 for a locked
// one (the next solo game borrows it).
struct ShopLock {
    bool shown = false;
    std::optional<int32_t> oneGamePreview;
};
ShopLock LockFor(int32_t theme, std::string_view ownershipText);

// The price label of a theme: "5" while locked, "0" otherwise.
std::string_view PriceText(bool lockShown);

// The balance after buying `theme` with the jewels the shop's label shows,
// or nothing when the purchase does nothing: Classic, an owned theme, fewer
// than five jewels, or a label that is not a decimal count.
std::optional<int32_t> BalanceAfterPurchase(int32_t theme, std::string_view ownershipText, std::string_view jewelLabel);

// The theme an arrow turns to from `page`, or nothing at either end.
std::optional<int32_t> NextTheme(int32_t page);
std::optional<int32_t> PreviousTheme(int32_t page);

}  // namespace spellspin::themes
