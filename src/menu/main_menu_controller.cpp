/*
 * Sets up the main menu and brings it to its opening state. The constructor registers fields and
 * operations by name, Load finds the layout objects and gives the store its first values, and
 * Start runs the checks, the account steps and the jingle. ObjectFields ties this together:
 * registering uses the addresses of the member pointers, and FindObjects fills those same
 * pointers. Until FindObjects has run they are null, so nothing that touches a page or a label may
 * come before it. Totals, theme flags and modes live in the settings store and are read by key.
 */
#include "menu/main_menu_controller.h"

#include <array>
#include <utility>
#include <vector>

#include "contracts/settings_keys.h"
#include "platform/device/device.h"
#include "platform/scene/ui_access.h"
#include "platform/store/settings_store.h"

namespace spellspin::menu {

namespace keys = contracts::keys;
using platform::UiObject;

MainMenuController::MainMenuController(UiObject& object, platform::Screen& screen) : Behaviour(object, screen) {
    RegisterFields();
    RegisterOperations();
}

// Each object the controller drives, by the name the layout gives it; the
// field table and the binding as the screen loads both read this one list.
std::vector<std::pair<std::string_view, UiObject**>> MainMenuController::ObjectFields() {
    std::vector<std::pair<std::string_view, UiObject**>> fields{
        {"menuPageObject", &menuPageObject},
        {"menuFooterObject", &menuFooterObject},
        {"themesPageObject", &themesPageObject},
        {"highScoresPageObject", &highScoresPageObject},
        {"statisticsPageObject", &statisticsPageObject},
        {"dailyPageObject", &dailyPageObject},
        {"settingsPageObject", &settingsPageObject},
        {"langPageObject", &langPageObject},
        {"menuSubtitleObject", &menuSubtitleObject},
        {"logoObject", &logoObject},
        {"profilePage", &profilePage},
        {"loginPage", &loginPage},
        {"emailPage", &emailPage},
        {"jewelImageObj", &jewelImageObj},
        {"jewelTextObj", &jewelTextObj},
        {"trophyImageObj", &trophyImageObj},
        {"trophyTextObj", &trophyTextObj},
        {"footerTrophy", &footerTrophy},
        {"jewelsText", &jewelsText},
        {"jewelsTextThemes", &jewelsTextThemes},
        {"trophyText", &trophyText},
        {"logoTopImage", &logoTopImage},
        {"settingsHardImage", &settingsHardImage},
        {"logoProObject", &logoProObject},
        {"dailyIcon", &dailyIcon},
        {"footerProImage", &footerProImage},
        {"settingsProImage", &settingsProImage},
        {"jewelThemesImage", &jewelThemesImage},
        {"jewelThemesImage2", &jewelThemesImage2},
        {"menuButtonOfflinePracticeText", &menuButtonOfflinePracticeText},
        {"menuButtonDailySoloText", &menuButtonDailySoloText},
        {"dailySoloButton", &dailySoloButton},
        {"dailySoloImg", &dailySoloImg},
        {"volumeImage", &volumeImage},
        {"jingleSoundSource", &jingleSoundSource},
        {"googleButton", &googleButton},
        {"appleButton", &appleButton},
        {"langImageTop", &langImageTop},
        {"langPageText", &langPageText},
        {"langPageTextShadow", &langPageTextShadow},
        {"menuButtonHighScoresText", &menuButtonHighScoresText},
        {"menuButtonThemesText", &menuButtonThemesText},
        {"themesPageTitleText", &themesPageTitleText},
        {"highScoresGCText", &highScoresGCText},
        {"dailyGameText", &dailyGameText},
        {"dailyStreakText", &dailyStreakText},
    };
    // With the account's objects appended here, RegisterFields and FindObjects cover them without
    // loops of their own.
    for (const auto& account : AccountObjectFields()) {
        fields.push_back(account);
    }
    return fields;
}

void MainMenuController::RegisterFields() {
    fields().Add("proMode", &proMode);
    fields().Add("volume", &volume);
    fields().Add("curLang", &curLang);
    fields().Add("loggedIn", &loggedIn);
    // `field` is the address of a member pointer. That address stays the same when FindObjects
    // sets the pointer, so registering it once, while it is still null, is enough.
    for (const auto& [name, field] : ObjectFields()) {
        fields().Add(std::string(name), field);
    }
}

// A new layout object needs only a member that starts as nullptr and a line in ObjectFields or
// AccountObjectFields; this loop then binds it by name.
void MainMenuController::FindObjects() {
    for (const auto& [name, field] : ObjectFields()) {
        *field = &Require(name);
    }
}

void MainMenuController::RegisterOperations() {
    // "OfflinePracticePressed" and "StartSoloGame" lead to the same method, so a change to
    // StartSoloGame changes what both names do.
    AddOperations<MainMenuController>({
        {"HideAllPages", &MainMenuController::HideAllPages},
        {"HomeButtonPressed", &MainMenuController::HomeButtonPressed},
        {"Back", &MainMenuController::Back},
        {"ThemesPressed", &MainMenuController::ThemesPressed},
        {"SettingsPressed", &MainMenuController::SettingsPressed},
        {"HighScoresPressed", &MainMenuController::HighScoresPressed},
        {"StatisticsPressed", &MainMenuController::StatisticsPressed},
        {"ShowMeHow", &MainMenuController::ShowMeHow},
        {"OfflinePressed", &MainMenuController::OfflinePressed},
        {"ChangeLanguage", &MainMenuController::ChangeLanguage},
        {"ShowLogin", &MainMenuController::ShowLogin},
        {"showEmailLogin", &MainMenuController::showEmailLogin},
        {"LogoClicked", &MainMenuController::LogoClicked},
        {"CheckProMode", &MainMenuController::CheckProMode},
        {"EnableProUI", &MainMenuController::EnableProUI},
        {"DisableProUI", &MainMenuController::DisableProUI},
        {"SettingsProPressed", &MainMenuController::SettingsProPressed},
        {"CheckFirstTime", &MainMenuController::CheckFirstTime},
        {"ResetSettings", &MainMenuController::ResetSettings},
        {"ChangeVolume", &MainMenuController::ChangeVolume},
        {"PlayJingle", &MainMenuController::PlayJingle},
        {"CheckNetwork", &MainMenuController::CheckNetwork},
        {"SetLanguageEnglish", &MainMenuController::SetLanguageEnglish},
        {"SetLanguageFrench", &MainMenuController::SetLanguageFrench},
        {"SetLanguageChinese", &MainMenuController::SetLanguageChinese},
        {"CheckLanguage", &MainMenuController::CheckLanguage},
        {"OfflinePracticePressed", &MainMenuController::StartSoloGame},
        {"StartSoloGame", &MainMenuController::StartSoloGame},
        {"DailySoloPressed", &MainMenuController::DailySoloPressed},
        {"StartPracticeGame", &MainMenuController::StartPracticeGame},
        {"StartDailyGame", &MainMenuController::StartDailyGame},
        {"OneGamePreview", &MainMenuController::OneGamePreview},
        {"GetDate", &MainMenuController::GetDate},
        {"InitFacebook", &MainMenuController::InitFacebook},
        {"RestoreSignedIn", &MainMenuController::RestoreSignedIn},
        {"PrepareEmailButtons", &MainMenuController::PrepareEmailButtons},
        {"PrepareOnlineLists", &MainMenuController::PrepareOnlineLists},
        {"GetJewels", &MainMenuController::GetJewels},
        {"GetTrophies", &MainMenuController::GetTrophies},
        {"GetThemes", &MainMenuController::GetThemes},
    });
    AddOperation("CheckExistingTheme", [this] { CheckExistingTheme(); });
    // The Google button has no sign-in behind it: pressing it does nothing.
    AddOperation("GoogleLogin", [] {});
    RegisterAccount();
}

// Only a stored 1 is true; a 0 or a 2 reads as false.
bool MainMenuController::StoreFlag(std::string_view key) const { return store().GetInt(key) == 1; }

// A key that is present keeps its value, whatever it holds, so opening the menu again does not
// reset a total or an owned theme.
void MainMenuController::WriteIfAbsent(std::string_view key, std::string_view value) {
    if (!store().Has(key)) {
        store().SetText(key, value);
    }
}

void MainMenuController::Load() {
    // Has to come first: the label writes below go through pointers that are null until this call.
    FindObjects();
    auto& settings = store();
    WriteIfAbsent(keys::kTrophies, "0");
    if (settings.Has(keys::kJewels)) {
        platform::SetText(*jewelsText, settings.GetText(keys::kJewels));
    } else {
        settings.SetText(keys::kJewels, "0");
    }
    // Gives themes 1 to 5 a "not owned" flag where none is stored; a flag already there stays.
    // Theme 0, the one Start returns to after a borrowed theme, gets no flag here.
    for (int theme = 1; theme <= 5; ++theme) {
        WriteIfAbsent(keys::ThemeOwned(theme), keys::kNotOwnedFlag);
    }
    CheckProMode();
    ShowTotal(jewelsText, keys::kJewels);
    // The key surely exists by now, because it was written above when absent, so a new player's
    // themes page reads "0".
    platform::SetText(*jewelsTextThemes, settings.GetText(keys::kJewels));
    ShowTotal(trophyText, keys::kTrophies);
    // By this point the jewel, trophy and theme keys have all been written if they were absent, so
    // work done in these four steps can count on finding them.
    InitFacebook();
    GetJewels();
    GetTrophies();
    GetThemes();
}

void MainMenuController::Start() {
    auto& settings = store();
    // The last game borrowed a locked theme. This belongs to the loading
    // steps, but the theme shop can apply a theme only once it has loaded
    // too; no frame and no read of the flag comes between.
    if (StoreFlag(keys::kOneGamePreview)) {
        // Clearing the flag here makes the return to theme 0 happen once for each borrowed game;
        // otherwise a theme chosen later would be dropped at the next opening.
        settings.SetInt(keys::kOneGamePreview, 0);
        ApplyTheme(0);
    }
    // One of the two sign-in buttons is always usable and the other is not: Google's on Android,
    // Apple's under any other platform name.
    const bool android = services().Get<platform::Device>().PlatformName() == "Android";
    SetInteractable(googleButton, android);
    SetInteractable(appleButton, !android);
    CheckProMode();
    CheckLanguage();
    CheckNetwork();
    GetDate();
    CheckFirstTime();
    PrepareEmailButtons();
    PrepareOnlineLists();
    // Written even when the test at the top found no borrowed theme, so the store holds an
    // explicit 0 from here on.
    settings.SetInt(keys::kOneGamePreview, 0);
    ShowCounters();
    if (StoreFlag(keys::kLoggedIn)) {
        RestoreSignedIn();
    }
    // In hard mode the daily game is open only to a signed-in player; in easy mode this step
    // leaves the button as it was. The flag is read again instead of reusing the test above, so a
    // change made by RestoreSignedIn would count.
    if (proMode) {
        SetInteractable(dailySoloButton, StoreFlag(keys::kLoggedIn));
    }
    // Load has already called these steps except CheckExistingTheme. Here they run after
    // RestoreSignedIn, which Load does not call.
    GetThemes();
    CheckExistingTheme();
    GetJewels();
    GetTrophies();
    // Applies only while no volume is stored: sound starts on, and the setting, the field and the
    // picture are set together so that they agree. A stored 0 is left alone, so a player who
    // turned the sound off keeps it off. It comes before PlayJingle so that the first opening has
    // its setting in place by then.
    if (!settings.Has(keys::kVolume)) {
        settings.SetInt(keys::kVolume, 1);
        volume = true;
        SetSprite(volumeImage, "volumeOnImage");
    }
    PlayJingle();
    // The game-over screen's way to the statistics page.
    if (settings.GetText(keys::kMenuPage) == keys::kStatisticsPage) {
        // The request is deleted as it is used. Left in the store, it would open the statistics
        // page at every later start of the menu.
        settings.Delete(keys::kMenuPage);
        StatisticsPressed();
    }
}

}  // namespace spellspin::menu
