/*
 * Turns the finished game into one line to share and shows the daily streak. The result is read
 * from the settings store, where the game left it, and not from the labels of the page.
 * ShareResult passes the line to the device, shows the outcome on the share label and schedules
 * ResetShareText to restore it. RegisterSharing and LoadSharing are the sharing half of the page's
 * setup, called from the constructor and from Load.
 */
#include <algorithm>
#include <string>

#include "contracts/settings_keys.h"
#include "game/game_over_page.h"
#include "game/played_game.h"
#include "platform/device/share_sheet.h"
#include "platform/log/log.h"
#include "platform/scene/ui_access.h"
#include "platform/screens/screen.h"
#include "platform/store/settings_store.h"
#include "scores/statistics/share_text.h"
#include "scores/statistics/statistics_store.h"
#include "scores/statistics/statistics_texts.h"

namespace spellspin::game {

namespace keys = contracts::keys;

namespace {

constexpr std::string_view kShareLabel = "share";
constexpr double kNoteSeconds = 2.0;

// "words_made" ends every word with ", ".
int32_t WordCount(const std::string& words) {
    // One comma stands for one word: "cat, dog, " gives 2 and an empty text gives 0.
    return static_cast<int32_t>(std::count(words.begin(), words.end(), ','));
}

}  // namespace

void GameOverPage::RegisterSharing() {
    fields().Add("shareText", &shareText);
    fields().Add("dailyStreakText", &dailyStreakText);
    // ResetShareText is no button, but ShareResult schedules it by this name, so the two spellings
    // must agree.
    AddOperations<GameOverPage>({
        {"ShareResult", &GameOverPage::ShareResult},
        {"ShowStatistics", &GameOverPage::ShowStatistics},
        {"ResetShareText", &GameOverPage::ResetShareText},
    });
}

void GameOverPage::LoadSharing() {
    shareText = &Require("shareText");
    dailyStreakText = &Require("dailyStreakText");
}

void GameOverPage::ShowDailyStreak() {
    auto& settings = store();
    // A practice game shows no streak, even while the daily flag is set.
    const bool daily = settings.GetInt(keys::kDailyGameMode) == 1 && settings.GetInt(keys::kPractice) != 1;
    // Set before the early return, so that the label is also hidden when there is no streak to
    // show.
    dailyStreakText->SetActive(daily);
    if (!daily) {
        return;
    }
    const scores::DailyStreak streak = scores::ReadDailyStreak(settings);
    platform::SetText(*dailyStreakText, scores::StreakText(streak.current, streak.best, settings.GetInt(keys::kLang)));
}

void GameOverPage::ShareResult() {
    auto& settings = store();
    const bool daily = settings.GetInt(keys::kDailyGameMode) == 1;
    scores::SharedResult result;
    result.mode = PlayModeOf(settings.GetInt(keys::kPractice) == 1, daily, settings.GetInt(keys::kProMode) == 1);
    result.dailyNumber = settings.GetText(keys::kDailyGameScoreNum);
    // The game stores its score as text and as a number; the number needs no parsing here.
    result.score = settings.GetInt(keys::kTempScoreInt);
    result.words = WordCount(settings.GetText(keys::kWordsMade));
    // A stored level of 0 or less is shared as level 1.
    result.level = std::max(1, settings.GetInt(keys::kLastGameLevel));
    result.streak = scores::ReadDailyStreak(settings).current;
    const std::string line = scores::ShareText(result, settings.GetInt(keys::kLang));

    // A device may offer no share sheet. That counts as a failed share, so the player still gets a
    // note on the label.
    auto* sheet = services().Find<platform::ShareSheet>();
    const auto outcome = sheet != nullptr ? sheet->Share(line) : platform::ShareSheet::Outcome::Failed;
    if (outcome == platform::ShareSheet::Outcome::Failed) {
        log().Warn("the result could not be shared: this device has no clipboard or share sheet");
    }
    platform::SetText(*shareText, outcome == platform::ShareSheet::Outcome::Copied   ? "copied"
                                  : outcome == platform::ShareSheet::Outcome::Shared ? "shared"
                                                                                     : "not shared");
    // The note stays for two seconds before the label returns to its usual text.
    Invoke("ResetShareText", kNoteSeconds);
}

void GameOverPage::ResetShareText() { platform::SetText(*shareText, kShareLabel); }

void GameOverPage::ShowStatistics() {
    auto& settings = store();
    settings.SetInt(keys::kDailyGameMode, 0);
    // Written before the menu opens, since this setting is what tells this way to the menu from
    // GoToMenu.
    settings.SetText(keys::kMenuPage, keys::kStatisticsPage);
    screen().Open("MainMenu");
}

}  // namespace spellspin::game
