/*
 * Counts what a game earns and hands over its result when it ends. Jewels and trophies first
 * gather in the game's own counters as levels are reached. GameOver then adds one of them to the
 * stored total, leaves the result in the store for the next page and only then opens it. GoHome
 * records the game as unfinished and adds nothing to the totals.
 */
#include "contracts/settings_keys.h"
#include "game/game_gen.h"
#include "game/rules/rewards.h"
#include "game/rules/spoken_texts.h"
#include "game/rules/totals.h"
#include "platform/log/log.h"
#include "platform/scene/ui_access.h"
#include "platform/screens/screen.h"
#include "platform/store/settings_store.h"

namespace spellspin::game {

namespace keys = contracts::keys;

RewardMode GameGen::CurrentRewardMode() const {
    // The last member tells a practice flag that was stored as off from one that was never stored.
    return {StoreFlag(keys::kProMode), StoreFlag(keys::kPractice), StoreFlag(keys::kDailyGameMode),
            store().Has(keys::kPractice)};
}

void GameGen::AddJewels() {
    numJewels += JewelsPerLevel(CurrentRewardMode());
    platform::SetText(*refs_.jewelsText, std::to_string(numJewels));
}

void GameGen::AddTrophy() {
    // LevelCheck has already raised curLevel, so the level just reached is the one judged.
    if (EarnsTrophy(CurrentRewardMode(), curLevel)) {
        ++trophies;
        platform::SetText(*refs_.trophiesText, std::to_string(trophies));
    }
}

void GameGen::AddToTotal(std::string_view key, int32_t won) {
    auto& settings = store();
    // Totals are kept as text. Remarks from the addition go to the log, and the new text is
    // written in either case.
    TotalUpdate update = AddToStoredTotal(key, settings.GetText(key), won);
    for (const auto& note : update.notes) {
        log().Warn(note);
    }
    settings.SetText(key, update.text);
}

void GameGen::GameOver() {
    auto& settings = store();
    settings.SetText(keys::kTempScore, std::to_string(score));
    settings.SetInt(keys::kTempScoreInt, score);
    settings.SetText(keys::kWordsMade, wordsMade);
    // A daily game pays out trophies and any other game jewels, so one game changes only one
    // total.
    if (StoreFlag(keys::kDailyGameMode)) {
        settings.SetText(keys::kCurTrophies, std::to_string(trophies));
        AddToTotal(keys::kTrophies, trophies);
    } else {
        settings.SetInt(keys::kNumJewels, numJewels);
        AddToTotal(keys::kJewels, numJewels);
    }
    // This also stores the level that the share line reads, so it has to happen before the page
    // opens.
    RecordStatistics(true);
    const bool daily = StoreFlag(keys::kDailyGameMode);
    Speak(SpokenTexts::GameEnded(Lang(), score, daily ? trophies : numJewels, daily));
    screen().Open("Game Over");
}

void GameGen::GoHome() {
    RecordStatistics(false);
    screen().Open("MainMenu");
}

}  // namespace spellspin::game
