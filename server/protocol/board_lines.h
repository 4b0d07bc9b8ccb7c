#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "contracts/server_replies.h"
#include "server/store/players.h"

namespace spellspin::server {

// The game shows up to eight lines of an online list, split on "≠".
constexpr int kBoardLines = contracts::kListLines;
constexpr std::string_view kLineSeparator = contracts::kListSeparator;

// A name as it may appear on a line: without "≠", line breaks or other
// control characters, and trimmed.
std::string CleanName(std::string_view name);

// One display line: the player's name (or "player" and the account's number
// when it has none) and the value.
std::string BoardLine(const BoardRow& row);

// The lines joined by "≠", best first; the empty text for an empty board.
std::string BoardText(const std::vector<BoardRow>& rows);

}  // namespace spellspin::server
