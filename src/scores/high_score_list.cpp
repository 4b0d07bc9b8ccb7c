/*
 * Keeps a ranked list as numbered name and score keys in the settings store. Each operation reads
 * the list afresh, so the store is the single source and no copy can go stale.
 */
#include "scores/high_score_list.h"

#include <algorithm>

#include "contracts/settings_keys.h"
#include "platform/store/settings_store.h"

namespace spellspin::scores {

namespace keys = contracts::keys;

std::vector<Scores> ReadHighScores(const platform::SettingsStore& store) {
    std::vector<Scores> list;
    for (int32_t i = 1; i <= LeaderboardLength && store.Has(keys::HighScoreScore(i)); ++i) {
        list.push_back({store.GetInt(keys::HighScoreScore(i)), store.GetText(keys::HighScoreName(i))});
    }
    return list;
}

int32_t InsertionIndex(const std::vector<Scores>& list, int32_t score) {
    // The strict comparison places a tie after its equals: 70 into 90, 70, 50 stops at 50 and
    // gives index 2.
    const auto lower = std::find_if(list.begin(), list.end(), [score](const Scores& s) { return s.score < score; });
    const auto index = static_cast<int32_t>(lower - list.begin());
    // With no lower score the index is the list's size: 4 appends to four entries, while 10 means
    // a full list.
    return index < LeaderboardLength ? index : -1;
}

void SaveHighScore(platform::SettingsStore& store, const std::string& name, int32_t score) {
    std::vector<Scores> list = ReadHighScores(store);
    const int32_t index = InsertionIndex(list, score);
    if (index < 0) {
        return;
    }
    list.insert(list.begin() + index, Scores{score, name});
    const auto written = std::min<std::size_t>(list.size(), LeaderboardLength);
    for (std::size_t i = 0; i < written; ++i) {
        const auto position = static_cast<int32_t>(i) + 1;
        store.SetText(keys::HighScoreName(position), list[i].name);
        store.SetInt(keys::HighScoreScore(position), list[i].score);
    }
}

void ClearLeaderBoard(platform::SettingsStore& store) {
    // The count is taken before deleting, since a missing score key ends the read.
    const auto count = static_cast<int32_t>(ReadHighScores(store).size());
    for (int32_t i = 1; i <= count; ++i) {
        store.Delete(keys::HighScoreName(i));
        store.Delete(keys::HighScoreScore(i));
    }
}

}  // namespace spellspin::scores
