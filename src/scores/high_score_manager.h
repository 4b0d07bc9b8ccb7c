#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "scores/high_score_list.h"

namespace spellspin::platform {
class Services;
class SettingsStore;
}  // namespace spellspin::platform

namespace spellspin::scores {

// The one local high-score list every screen shares, for the life of the
// program: an engine service, so screens come and go around it.
class HighScoreManager {
public:
    explicit HighScoreManager(platform::SettingsStore& store) : store_(store) {}
    HighScoreManager(const HighScoreManager&) = delete;
    HighScoreManager& operator=(const HighScoreManager&) = delete;
    // The program is quitting: what was written reaches the disk.
    ~HighScoreManager();

    // The shared manager; the first request makes it when the program has
    // not added one.
    static HighScoreManager& Instance(platform::Services& services);

    // A fresh copy of the stored list, best first.
    std::vector<Scores> GetHighScore() const { return ReadHighScores(store_); }
    void SaveHighScore(const std::string& name, int32_t score) { scores::SaveHighScore(store_, name, score); }
    void ClearLeaderBoard() { scores::ClearLeaderBoard(store_); }

private:
    platform::SettingsStore& store_;
};

}  // namespace spellspin::scores
