#pragma once

#include <cstdint>
#include <string>

#include "scores/statistics/game_record.h"

namespace spellspin::game {

// What the running game keeps for the statistics page: its words, its best
// word and when it began.
class PlayedGame {
public:
    PlayedGame() = default;
    void Begin(int64_t runningTimeUs);
    void WordMade(const std::string& word, int32_t points);
    // The record of the game as it stands at `runningTimeUs`. `curLevel`
    // counts levels reached, so a game that reached none is at level 1.
    scores::GameRecord Record(scores::PlayMode mode, bool finished, int32_t score, int32_t curLevel,
                              int64_t runningTimeUs) const;

    int32_t words() const { return words_; }

private:
    explicit PlayedGame(int64_t beganUs);

    int64_t beganUs_ = 0;
    int32_t words_ = 0;
    std::string longestWord_;
    std::string bestWord_;
    int32_t bestWordPoints_ = 0;
};

// The mode a game is counted under: practice first, then the daily, then the
// difficulty.
scores::PlayMode PlayModeOf(bool practice, bool daily, bool hard);

}  // namespace spellspin::game
