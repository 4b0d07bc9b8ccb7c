#include "contracts/settings_keys.h"
#include "game/game_over_page.h"
#include "game/rules/words_shown.h"
#include "platform/draw/text_measurer.h"
#include "platform/draw/text_size.h"
#include "platform/services.h"
#include "platform/scene/ui_access.h"
#include "platform/store/settings_store.h"

namespace spellspin::game {

namespace keys = contracts::keys;

void GameOverPage::Start() {
    auto& settings = store();
    if (nameInput->input) {
        nameInput->input->text = settings.GetText(keys::kUsername);
    }
    platform::SetText(*scoreSubText, "");
    settings.SetInt(keys::kOneGamePreview, 0);
    const bool practice = settings.GetInt(keys::kPractice) == 1;
    const bool saved = settings.GetInt(keys::kTempScoreInt) > 0 && !practice;
    inputObject->SetActive(saved);
    // Where the name field would be, the player reads why there is none.
    notSavedText->SetActive(!saved);
    platform::SetText(*notSavedText, saved      ? std::string_view{}
                                     : practice ? std::string_view{"a practice game's score is not saved"}
                                                : std::string_view{"a score of 0 or less is not saved"});
    ShowResult();
    ShowRewards();
    ShowDailyStreak();
    UpdateJewels();
    UpdateTrophies();
    GetHighScore();
}

void GameOverPage::ShowResult() {
    platform::SetText(*scoreText, store().GetText(keys::kTempScore));
    ShowWords();
    platform::SetText(*titleText, "your score was:");
}

// A good game makes 150 to 260 words, far more than the panel holds: the
// list keeps to its box, measured as wide as any backend draws it. A game
// without a word says so, where an empty list left a gap under the score.
void GameOverPage::ShowWords() {
    if (!wordsText->label) {
        return;
    }
    if (store().GetText(keys::kWordsMade).empty()) {
        platform::SetText(*wordsText, "no words made");
        return;
    }
    const platform::draw::WidestMeasurer measurer(services().Get<platform::draw::TextMeasurer>());
    const platform::Label& label = *wordsText->label;
    const platform::Rect& box = wordsText->rect;
    // As many words as fit at the size larger text draws them.
    const float size = platform::draw::StartingTextSize(label.size, platform::draw::StoredTextScale(store()));
    platform::SetText(*wordsText, WordsShown(store().GetText(keys::kWordsMade), [&](const std::string& text) {
                          return platform::draw::TextFits(measurer, text, size, label.wrap, box.width, box.height);
                      }));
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
