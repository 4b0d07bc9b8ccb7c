#pragma once

#include "scores/statistics/daily_streak.h"
#include "scores/statistics/game_statistics.h"

namespace spellspin::platform {
class SettingsStore;
}

namespace spellspin::scores {

// The statistics as the settings store keeps them. A damaged value reads as
// that figure's start (no games), so a bad key never hides the others.
GameStatistics ReadStatistics(const platform::SettingsStore& store);
void WriteStatistics(platform::SettingsStore& store, const GameStatistics& statistics);
// Counts one more game and stores the result.
void RecordGame(platform::SettingsStore& store, const GameRecord& game);
// The statistics page's "reset statistics": every figure back to none. The
// daily streak is the daily page's and stays.
void ResetStatistics(platform::SettingsStore& store);

// The daily streak as the store keeps it; a damaged value reads as no streak.
DailyStreak ReadDailyStreak(const platform::SettingsStore& store);
void WriteDailyStreak(platform::SettingsStore& store, const DailyStreak& streak);

}  // namespace spellspin::scores
