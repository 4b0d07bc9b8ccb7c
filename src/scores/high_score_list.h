#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace spellspin::platform {
class SettingsStore;
}

namespace spellspin::scores {

// One entry of the local high-score list.
struct Scores {
    int32_t score = 0;
    std::string name;

    bool operator==(const Scores&) const = default;
};

inline constexpr int32_t LeaderboardLength = 10;

// The stored list, best first: positions 1, 2, … while their score key
// exists, at most ten. A gap ends the list there.
std::vector<Scores> ReadHighScores(const platform::SettingsStore& store);

// Where a new score goes in `list`: its 0-based position, or -1 when a full
// list keeps it out. Equal scores keep the order they came in.
int32_t InsertionIndex(const std::vector<Scores>& list, int32_t score);

// Inserts the entry and writes positions 1 to the new length (at most ten)
// back; an entry pushed to the eleventh place is not written.
void SaveHighScore(platform::SettingsStore& store, const std::string& name, int32_t score);

// Deletes the keys of every position of the stored list.
void ClearLeaderBoard(platform::SettingsStore& store);

}  // namespace spellspin::scores
