#pragma once

#include <cstdint>
#include <string>

namespace spellspin::scores {

// The four ways a game is played, each with statistics of its own.
enum class PlayMode : int32_t { SoloEasy = 0, SoloHard = 1, Practice = 2, Daily = 3 };
inline constexpr int32_t kPlayModes = 4;

// What one game leaves behind for the statistics page. A game left early
// (the home button) is played but `finished` is false: its score counts for
// nothing, its time does.
struct GameRecord {
    PlayMode mode = PlayMode::SoloEasy;
    bool finished = true;
    int32_t score = 0;
    int32_t level = 1;
    int32_t words = 0;
    std::string longestWord;
    std::string bestWord;
    int32_t bestWordPoints = 0;
    int32_t secondsPlayed = 0;
};

}  // namespace spellspin::scores
