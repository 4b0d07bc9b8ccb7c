/*
 * Checks that asking twice for the manager with the same services gives one object working on one
 * list, and that the settings store is saved when the services are destroyed. Each test adds a
 * store to the services before the first request, because the scores are kept there.
 */
#include "scores/high_score_manager.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/services.h"
#include "platform/store/memory_store.h"

namespace spellspin::scores {
namespace {

// Passes everything to a memory store and counts the calls of Save. The count is kept by reference
// in a variable of the test, since the store itself is gone by the time the count is checked.
class CountingStore final : public platform::SettingsStore {
public:
    explicit CountingStore(int& saves) : saves_(saves) {}
    int32_t GetInt(std::string_view key) const override { return inner_.GetInt(key); }
    std::string GetText(std::string_view key) const override { return inner_.GetText(key); }
    void SetInt(std::string_view key, int32_t value) override { inner_.SetInt(key, value); }
    void SetText(std::string_view key, std::string_view value) override { inner_.SetText(key, value); }
    bool Has(std::string_view key) const override { return inner_.Has(key); }
    void Delete(std::string_view key) override { inner_.Delete(key); }
    void Save() override { ++saves_; }

private:
    int& saves_;
    platform::MemoryStore inner_;
};

TEST(HighScoreManager, OneSharedManagerServesEveryRequest) {
    platform::Services services;
    services.Add<platform::SettingsStore>(std::make_unique<platform::MemoryStore>());
    HighScoreManager& first = HighScoreManager::Instance(services);
    first.SaveHighScore("ann", 7);
    HighScoreManager& second = HighScoreManager::Instance(services);
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(second.GetHighScore(), (std::vector<Scores>{{7, "ann"}}));
    second.ClearLeaderBoard();
    EXPECT_TRUE(first.GetHighScore().empty());
}

TEST(HighScoreManager, QuittingSavesTheStore) {
    int saves = 0;
    {
        // This inner block destroys the services before the last check. The counter is declared
        // outside it and so outlives the store that refers to it.
        platform::Services services;
        services.Add<platform::SettingsStore>(std::make_unique<CountingStore>(saves));
        HighScoreManager::Instance(services).SaveHighScore("bo", 3);
        // Saving a score only sets values in the store; Save has not been called yet.
        EXPECT_EQ(saves, 0);
    }
    EXPECT_EQ(saves, 1);
}

}  // namespace
}  // namespace spellspin::scores
