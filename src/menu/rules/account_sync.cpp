/*
 * Turns raw server replies into values the menu can store or show, and decides which theme a
 * stored number leads to. The functions hold no state. Those returning an optional leave it empty
 * when there is nothing to use, so callers can tell that from a real 0.
 */
#include "menu/rules/account_sync.h"

#include "contracts/decimal.h"
#include "contracts/server_endpoints.h"
#include "contracts/server_replies.h"
#include "contracts/utf8.h"

namespace spellspin::menu {

std::optional<std::string> TotalFromReply(std::string_view reply) {
    if (const std::optional<int32_t> total = contracts::ParseDecimalCount(reply)) {
        return std::to_string(*total);
    }
    return std::nullopt;
}

std::vector<int32_t> OwnedThemesInReply(std::string_view reply) {
    std::vector<int32_t> owned;
    for (int32_t theme = 1; theme <= contracts::kBoughtThemes; ++theme) {
        if (contracts::ReplyOwnsTheme(reply, theme)) {
            owned.push_back(theme);
        }
    }
    return owned;
}

std::vector<std::string> OnlineListLines(std::string_view reply) {
    std::vector<std::string> lines = contracts::SplitList(reply);
    // Only shortens: a reply with three entries stays at three lines and is not padded.
    if (lines.size() > static_cast<std::size_t>(contracts::kListLines)) {
        lines.resize(contracts::kListLines);
    }
    for (std::string& line : lines) {
        line = contracts::utf8::Repaired(line);
    }
    return lines;
}

std::optional<int32_t> ThemeToApply(int32_t curTheme, const std::function<bool(int32_t theme)>& owned) {
    if (curTheme == 0) {
        return 0;
    }
    if (curTheme >= 1 && curTheme <= contracts::kBoughtThemes) {
        // The callback is asked only about bought themes, never about 0 or a number out of range.
        return owned(curTheme) ? curTheme : 0;
    }
    return std::nullopt;
}

}  // namespace spellspin::menu
