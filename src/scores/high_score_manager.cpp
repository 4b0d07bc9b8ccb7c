/*
 * Makes the shared manager on first request and saves the settings store on destruction; the store
 * is held by reference and must outlive the manager.
 */
#include "scores/high_score_manager.h"

#include <memory>

#include "platform/services.h"
#include "platform/store/settings_store.h"

namespace spellspin::scores {

HighScoreManager::~HighScoreManager() { store_.Save(); }

HighScoreManager& HighScoreManager::Instance(platform::Services& services) {
    if (auto* shared = services.Find<HighScoreManager>()) {
        return *shared;
    }
    return services.Add(std::make_unique<HighScoreManager>(services.store()));
}

}  // namespace spellspin::scores
