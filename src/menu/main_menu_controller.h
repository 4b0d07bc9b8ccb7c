#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "contracts/server_endpoints.h"
#include "contracts/server_replies.h"
#include "platform/time/clock_hold.h"
#include "menu/rules/menu_language.h"
#include "platform/net/web_requests.h"
#include "platform/screens/behaviour.h"

namespace spellspin::platform {
class Facebook;
struct AppleCredential;
struct GraphResult;
}  // namespace spellspin::platform

namespace spellspin::menu {

// The main menu's controller: the home page and the pages shown one at a
// time, the footer counters, the difficulty looks, the sound switch, the
// first-run question, the network watch, the languages and the starts of
// every kind of game. Its operations are spread over files by concern
// (menu_pages.cpp, menu_difficulty.cpp, …); the sign-in and sync flows live
// in their own files and reach the same fields.
class MainMenuController final : public platform::Behaviour {
public:
    MainMenuController(platform::UiObject& object, platform::Screen& screen);

    static constexpr std::string_view kTypeName = "MainMenuController";
    void Load() override;
    void Start() override;

    // Pages.
    void HideAllPages();
    void HomeButtonPressed();
    void Back();
    void ThemesPressed();
    void SettingsPressed();
    void HighScoresPressed();
    // The statistics page, filled from the store as it opens.
    void StatisticsPressed();
    // The help page's "show me how": a solo game with the first game's guide.
    void ShowMeHow();
    void OfflinePressed();
    void ChangeLanguage();
    void ShowLogin();
    void showEmailLogin();
    void LogoClicked();

    // Difficulty, sound and reset.
    void CheckProMode();
    void EnableProUI();
    void DisableProUI();
    void SettingsProPressed();
    void CheckFirstTime();
    void ResetSettings();
    void ChangeVolume();
    void PlayJingle();
    void CheckNetwork();

    // Languages.
    void SetLanguageEnglish();
    void SetLanguageFrench();
    void SetLanguageChinese();
    void UpdateLanguage(std::string_view code);
    void CheckLanguage();

    // Game modes and the daily challenge.
    void StartSoloGame();
    void DailySoloPressed();
    void StartPracticeGame();
    void StartDailyGame();
    void OneGamePreview();
    void GetDate();

    // Account sign-in and progress sync: the menu calls these at the steps
    // of its opening and of its home page.
    void InitFacebook();
    void RestoreSignedIn();
    void ShowLogoutFor(bool facebook);
    void ShowOnLoginButton(std::string_view text);
    void PrepareEmailButtons();
    void PrepareOnlineLists();
    void GetJewels();
    void GetTrophies();
    void GetThemes();
    void CheckExistingTheme();
    // Applies a theme's art to the menu through the theme shop.
    void ApplyTheme(int32_t theme);

    // Sign-in (signin_facebook.cpp, signin_apple.cpp, signin_email.cpp,
    // profile.cpp) and the account's totals and online lists
    // (sync_totals.cpp, online_boards.cpp).
    void FBLoginTest();
    void FBLogout();
    void LoginToApple();
    void emailLogin();
    void emailSignUp();
    void verifyTest();
    void ClearEmail();
    void saveUsername();
    void Logout();
    void UpdateJewels();
    void UpdateTrophies();
    void OnlineClicked();
    void TrophyBtnClicked();
    void OfflineClicked();
    // Runs the Sign in with Apple service's step once a login has started.
    void Update() override;

private:
    // State.
    bool proMode = true;
    bool volume = true;
    std::string curLang = std::string(kEnglish);
    bool loggedIn = false;

    // Pages.
    platform::UiObject* menuPageObject = nullptr;
    platform::UiObject* menuFooterObject = nullptr;
    platform::UiObject* themesPageObject = nullptr;
    platform::UiObject* highScoresPageObject = nullptr;
    platform::UiObject* statisticsPageObject = nullptr;
    platform::UiObject* dailyPageObject = nullptr;
    platform::UiObject* settingsPageObject = nullptr;
    platform::UiObject* langPageObject = nullptr;
    platform::UiObject* menuSubtitleObject = nullptr;
    platform::UiObject* logoObject = nullptr;
    platform::UiObject* profilePage = nullptr;
    platform::UiObject* loginPage = nullptr;
    platform::UiObject* emailPage = nullptr;

    // Counters.
    platform::UiObject* jewelImageObj = nullptr;
    platform::UiObject* jewelTextObj = nullptr;
    platform::UiObject* trophyImageObj = nullptr;
    platform::UiObject* trophyTextObj = nullptr;
    platform::UiObject* footerTrophy = nullptr;
    platform::UiObject* jewelsText = nullptr;
    platform::UiObject* jewelsTextThemes = nullptr;
    platform::UiObject* trophyText = nullptr;

    // Difficulty look.
    platform::UiObject* logoTopImage = nullptr;
    platform::UiObject* settingsHardImage = nullptr;
    platform::UiObject* logoProObject = nullptr;
    platform::UiObject* dailyIcon = nullptr;
    platform::UiObject* footerProImage = nullptr;
    platform::UiObject* settingsProImage = nullptr;
    platform::UiObject* jewelThemesImage = nullptr;
    platform::UiObject* jewelThemesImage2 = nullptr;
    platform::UiObject* menuButtonOfflinePracticeText = nullptr;
    platform::UiObject* menuButtonDailySoloText = nullptr;
    platform::UiObject* dailySoloButton = nullptr;
    platform::UiObject* dailySoloImg = nullptr;

    // Sound.
    platform::UiObject* volumeImage = nullptr;
    platform::UiObject* jingleSoundSource = nullptr;

    // Sign-in buttons.
    platform::UiObject* googleButton = nullptr;
    platform::UiObject* appleButton = nullptr;

    // Language labels.
    platform::UiObject* langImageTop = nullptr;
    platform::UiObject* langPageText = nullptr;
    platform::UiObject* langPageTextShadow = nullptr;
    platform::UiObject* menuButtonHighScoresText = nullptr;
    platform::UiObject* menuButtonThemesText = nullptr;
    platform::UiObject* themesPageTitleText = nullptr;
    platform::UiObject* highScoresGCText = nullptr;

    // Daily page.
    platform::UiObject* dailyGameText = nullptr;
    platform::UiObject* dailyStreakText = nullptr;
    void ShowDailyStreak();

    // Account state.
    static constexpr std::size_t kOnlineLines = contracts::kListLines;
    enum class ScoreTable { Offline, Online, Trophies };
    std::string typeLogin;
    float loginButtonFullSize_ = 0.0f;
    // The address of the last e-mail attempt; after a Sign in with Apple, the
    // identity token, so neither it nor `Token` is in the field table.
    std::string emailUser;
    std::string Token;
    std::string Error;
    bool appleStarted = false;
    platform::ClockHold facebookCover;

    // Account pages and the labels that show the account elsewhere.
    platform::UiObject* profileUsernameText = nullptr;
    platform::UiObject* emailText = nullptr;
    platform::UiObject* emailPasswordText = nullptr;
    platform::UiObject* loginBtnText = nullptr;
    platform::UiObject* loginText = nullptr;
    platform::UiObject* dailyLoginText = nullptr;
    platform::UiObject* themesLoginText = nullptr;
    platform::UiObject* loginType = nullptr;
    platform::UiObject* loginErrorInfo = nullptr;
    platform::UiObject* loginTextObj = nullptr;
    platform::UiObject* fbBtnObj = nullptr;
    platform::UiObject* appleBtnObj = nullptr;
    platform::UiObject* appleObj = nullptr;
    platform::UiObject* signupBtnObj = nullptr;
    platform::UiObject* loginBtnObj = nullptr;
    platform::UiObject* verifyBtnObj = nullptr;
    platform::UiObject* emailTextImage = nullptr;
    platform::UiObject* emailTextPasswordImage = nullptr;

    // High-score page tables.
    platform::UiObject* highScoreTitleText = nullptr;
    platform::UiObject* offlineTable = nullptr;
    platform::UiObject* onlineTable = nullptr;
    platform::UiObject* trophyTable = nullptr;
    platform::UiObject* offlineBtnBtn = nullptr;
    platform::UiObject* onlineBtnBtn = nullptr;
    platform::UiObject* trophyBtnBtn = nullptr;
    std::array<platform::UiObject*, kOnlineLines> highScoreLines{};
    std::array<platform::UiObject*, kOnlineLines> trophyLines{};
    // Why an online list shows no line; hidden while it shows one.
    platform::UiObject* onlineNoteText = nullptr;
    platform::UiObject* trophyNoteText = nullptr;
    bool onlineFailed = false;
    bool trophiesFailed = false;

    std::vector<std::pair<std::string_view, platform::UiObject**>> AccountObjectFields();
    void RegisterAccount();
    static std::string_view FieldText(const platform::UiObject* field);
    static void SetFieldText(platform::UiObject* field, std::string_view text);
    static void WipeField(platform::UiObject* field);
    platform::Facebook& FacebookService() const;
    void FacebookIdArrived(const platform::GraphResult& result);
    void FacebookNameArrived(const platform::GraphResult& result);
    void AppleSignedIn(const platform::AppleCredential& credential);
    void RegisterAppleAccount();
    void AppleFailed();
    void SendWithPassword(const contracts::Endpoint<2>& endpoint, platform::WebRequests::Continuation then);
    void CompleteEmailSignIn(std::string address);
    void MarkEmailFields(std::string_view message);
    void ShowSignedInName(const std::string& name);
    void SetFittedLine(platform::UiObject* line, const std::string& text);
    void ShowMessage(std::string_view title, std::string_view message, std::function<void()> okay);
    void FetchAccount();
    void TakeTotal(std::string_view key, const std::string& reply, std::initializer_list<platform::UiObject*> labels);
    void AskForAccount(const contracts::Endpoint<1>& endpoint, std::function<void(const std::string&)> take);
    void ShowTable(ScoreTable shown);
    void FillList(const std::array<platform::UiObject*, kOnlineLines>& lines, const std::string& reply);
    void ShowListNotes();

    void RegisterFields();
    void RegisterOperations();
    void FindObjects();
    std::vector<std::pair<std::string_view, platform::UiObject**>> ObjectFields();
    bool StoreFlag(std::string_view key) const;
    // Hides every page, shows the given ones and applies the counter rule.
    void ShowOnly(std::initializer_list<platform::UiObject*> shown);
    void ApplyCounterRule();
    void ShowCounters();
    void WriteIfAbsent(std::string_view key, std::string_view value);
    void ShowTotal(platform::UiObject* label, std::string_view key);
    void SetModeLabels(bool hard);
    void ShowDailyTitle(std::string_view dailyString);
    void SetSprite(platform::UiObject* object, std::string_view sprite);
    static void SetOpacity(platform::UiObject* object, float alpha);
    static void SetInteractable(platform::UiObject* object, bool interactable);
    static void SetEnabled(platform::UiObject* object, bool enabled);
};

}  // namespace spellspin::menu
