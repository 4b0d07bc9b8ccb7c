#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace spellspin::menu {

// A total the server sent ("/user_get_jewels.php", "/user_get_trophies.php"):
// taken only when the whole reply is a count from 0 to the int32 limit, so
// an empty reply, an error page, "99999999999", "+5", " 5", "5 " or "12abc"
// leaves the stored total as it was. The text to store and show is the
// number written plainly ("007" is stored as "7").
std::optional<std::string> TotalFromReply(std::string_view reply);

// The bought themes (1 to 5) a "/user_get_themes.php" reply marks as owned,
// in order. A reply only ever adds ownership: a theme missing from it keeps
// whatever flag it had.
std::vector<int32_t> OwnedThemesInReply(std::string_view reply);

// The lines an online list reply ("/get_scores.php", "/get_trophies.php")
// fills, line 1 first: the reply split on every "≠", empty entries kept,
// entries after the eighth dropped. Each entry is shown as the server sent
// it, but as UTF-8: a byte that starts no valid sequence shows as U+FFFD.
std::vector<std::string> OnlineListLines(std::string_view reply);

// The theme the menu applies for the stored "cur_theme": Classic (0) is
// always owned; a bought theme (1 to 5) only when `owned` says so, else
// Classic; any other number applies nothing.
std::optional<int32_t> ThemeToApply(int32_t curTheme, const std::function<bool(int32_t theme)>& owned);

}  // namespace spellspin::menu
