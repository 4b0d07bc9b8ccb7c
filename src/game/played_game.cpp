/*
 * Gathers a running game's word figures and turns them into a record on request. Begin starts
 * afresh, WordMade updates the figures, and Record reads them without changing them.
 */
#include "game/played_game.h"

#include <algorithm>
#include <limits>

namespace spellspin::game {

// Assigning a new object also clears the words and points of the game before.
void PlayedGame::Begin(int64_t runningTimeUs) { *this = PlayedGame{runningTimeUs}; }

PlayedGame::PlayedGame(int64_t beganUs) : beganUs_(beganUs) {}

void PlayedGame::WordMade(const std::string& word, int32_t points) {
    if (words_ < std::numeric_limits<int32_t>::max()) {
        ++words_;
    }
    if (word.size() > longestWord_.size()) {
        longestWord_ = word;
    }
    // A tie keeps the earlier word, and a word worth 0 points does not become the best.
    if (points > bestWordPoints_) {
        bestWord_ = word;
        bestWordPoints_ = points;
    }
}

scores::GameRecord PlayedGame::Record(scores::PlayMode mode, bool finished, int32_t score, int32_t curLevel,
                                      int64_t runningTimeUs) const {
    // Whole seconds, rounded down: 5,900,000 microseconds give 5. A time before the start gives 0.
    const int64_t seconds = std::max<int64_t>(0, (runningTimeUs - beganUs_) / 1'000'000);
    return {mode,
            finished,
            score,
            curLevel < std::numeric_limits<int32_t>::max() ? curLevel + 1 : curLevel,
            words_,
            longestWord_,
            bestWord_,
            bestWordPoints_,
            static_cast<int32_t>(std::min<int64_t>(seconds, std::numeric_limits<int32_t>::max()))};
}

scores::PlayMode PlayModeOf(bool practice, bool daily, bool hard) {
    if (practice) {
        return scores::PlayMode::Practice;
    }
    if (daily) {
        return scores::PlayMode::Daily;
    }
    return hard ? scores::PlayMode::SoloHard : scores::PlayMode::SoloEasy;
}

}  // namespace spellspin::game
