#include "contracts/settings_keys.h"
#include "game/game_over_page.h"
#include "platform/scene/ui_access.h"
#include "platform/store/settings_store.h"

namespace spellspin::game {

namespace keys = contracts::keys;

namespace {

// "words_made" ends every word with ", "; the label shows the list without
// the last one.
std::string WithoutLastSeparator(const std::string& words) {
    return words.size() >= 2 ? words.substr(0, words.size() - 2) : std::string{};
}

}  // namespace

void GameOverPage::Start() {
    auto& settings = store();
    if (nameInput->input) {
        nameInput->input->text = settings.GetText(keys::kUsername);
    }
    platform::SetText(*scoreSubText, "");
    settings.SetInt(keys::kOneGamePreview, 0);
    inputObject->SetActive(settings.GetInt(keys::kTempScoreInt) > 0 && settings.GetInt(keys::kPractice) != 1);
    ShowResult();
    ShowRewards();
    ShowDailyStreak();
    UpdateJewels();
    UpdateTrophies();
    GetHighScore();
}

void GameOverPage::ShowResult() {
    platform::SetText(*scoreText, store().GetText(keys::kTempScore));
    platform::SetText(*wordsText, WithoutLastSeparator(store().GetText(keys::kWordsMade)));
    platform::SetText(*titleText, "your score was:");
}

void GameOverPage::ShowRewards() {
    auto& settings = store();
    const bool daily = settings.GetInt(keys::kDailyGameMode) == 1;
    if (daily) {
        platform::SetText(*gameJewelsText, settings.GetText(keys::kCurTrophies));
        platform::SetText(*jewelsText, settings.GetText(keys::kTrophies));
        platform::SetText(*textLeft, "game trophies");
        platform::SetText(*textRight, "total trophies");
    } else {
        platform::SetText(*gameJewelsText, std::to_string(settings.GetInt(keys::kNumJewels)));
        platform::SetText(*jewelsText, settings.GetText(keys::kJewels));
        platform::SetText(*textLeft, "game jewels");
        platform::SetText(*textRight, "total jewels");
    }
    for (platform::UiObject* icon : {iconLeft, iconRight}) {
        if (icon->image) {
            icon->image->sprite = daily ? trophySprite : jewelSprite;
        }
    }
}

}  // namespace spellspin::game
