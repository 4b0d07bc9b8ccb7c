#pragma once

#include <optional>
#include <string>

#include "server/daily/daily_game.h"
#include "server/store/database.h"

namespace spellspin::server {

// The key of the daily strings. From the operator's secret file when one is
// given (so several servers with separate databases agree), else generated
// at the first start and kept in the database.
DailyGame::Key DailyKeyFromSecret(std::string secret);
DailyGame::Key DailyKeyFromDatabase(Database& db);

// Secrets shorter than this are refused: they could be guessed.
constexpr std::size_t kMinimumSecretBytes = 16;

}  // namespace spellspin::server
