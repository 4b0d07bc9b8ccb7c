#include "contracts/settings_keys.h"
#include "menu/main_menu_controller.h"
#include "menu/rules/menu_language.h"
#include "platform/scene/screen_language.h"
#include "platform/screens/screen.h"
#include "platform/scene/ui_access.h"
#include "platform/store/settings_store.h"

namespace spellspin::menu {

namespace keys = contracts::keys;

void MainMenuController::SetLanguageEnglish() {
    UpdateLanguage(kEnglish);
    HomeButtonPressed();
}

void MainMenuController::SetLanguageFrench() {
    UpdateLanguage(kFrench);
    HomeButtonPressed();
}

void MainMenuController::SetLanguageChinese() {
    UpdateLanguage(kChinese);
    HomeButtonPressed();
}

// An unknown code changes nothing but `curLang` and hides the page.
void MainMenuController::UpdateLanguage(std::string_view code) {
    curLang = std::string(code);
    if (const LanguageTexts* texts = TextsOf(code)) {
        store().SetInt(keys::kLang, texts->stored);
        // The pages' own words first: the table below writes its labels over
        // them. A signed-in player's name is no word to turn, whatever it is,
        // so the lines that show it are written again.
        platform::ShowInLanguage(screen().root(), texts->stored);
        if (loggedIn) {
            ShowSignedInName(store().GetText(keys::kUsername));
        }
        SetSprite(langImageTop, texts->picture);
        platform::SetText(*langPageText, texts->prompt);
        platform::SetText(*langPageTextShadow, texts->prompt);
        platform::SetText(*menuButtonOfflinePracticeText, texts->play);
        platform::SetText(*menuButtonDailySoloText, proMode ? texts->dailyHard : texts->practiceEasy);
        platform::SetText(*menuButtonHighScoresText, texts->highScores);
        platform::SetText(*menuButtonThemesText, texts->themes);
        platform::SetText(*themesPageTitleText, texts->themesTitle);
        platform::SetText(*highScoresGCText, texts->highScoresGC);
        ShowListNotes();
    }
    langPageObject->SetActive(false);
}

// A stored number outside 0 to 2 selects nothing: the labels keep the
// layout's texts and the home page is not shown.
void MainMenuController::CheckLanguage() {
    const auto code = CodeOfStored(store().GetInt(keys::kLang));
    if (!code) {
        return;
    }
    if (*code == kEnglish) {
        SetLanguageEnglish();
    } else if (*code == kFrench) {
        SetLanguageFrench();
    } else {
        SetLanguageChinese();
    }
}

}  // namespace spellspin::menu
