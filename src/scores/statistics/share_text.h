#pragma once

#include <cstdint>
#include <string>

#include "scores/statistics/game_record.h"

namespace spellspin::scores {

// A finished game as the game-over screen's "share" tells it.
struct SharedResult {
    PlayMode mode = PlayMode::SoloEasy;
    // The daily's game number, shown only for a daily.
    std::string dailyNumber;
    int32_t score = 0;
    int32_t words = 0;
    int32_t level = 1;
    // The daily streak; shown for a daily when at least 1.
    int32_t streak = 0;
};

// The result in the menu language stored under "lang" (0 English, 1 French,
// 2 Chinese; any other number reads as English), one line with no address
// or name in it, so what a player pastes tells nothing about them.
std::string ShareText(const SharedResult& result, int32_t language);

}  // namespace spellspin::scores
