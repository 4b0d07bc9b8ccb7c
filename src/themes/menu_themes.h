#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/screens/behaviour.h"

namespace spellspin::themes {

// The theme shop, a page of the main menu: browses the six themes, applies
// the one shown to the whole menu, plays each theme's sound, and buys a
// locked theme with jewels. It sits on the themes page and starts the first
// time that page is shown. Other behaviours apply a theme through its
// operations "SetTheme0" … "SetTheme5", never through this header.
class MenuThemes final : public platform::Behaviour {
public:
    MenuThemes(platform::UiObject& object, platform::Screen& screen);

    static constexpr std::string_view kTypeName = "MenuThemes";
    void Load() override;
    void Update() override;

    void Initialise();
    void SetTheme(int32_t theme);
    void ThemeNext();
    void ThemePrevious();
    void PurchaseThemeJewel();
    void UpdateJewels();
    void PlayThemeSound(int32_t theme);
    static void MakeTransparent(platform::UiObject* image);
    static void MakeOpaque(platform::UiObject* image);

private:
    int32_t curTheme = 0;
    int32_t themePage = 0;
    bool initialised = false;

    // The shop's own page.
    platform::UiObject* themePreviewImage = nullptr;
    platform::UiObject* themeCostText = nullptr;
    platform::UiObject* numJewelsText = nullptr;
    platform::UiObject* lockIcon = nullptr;
    platform::UiObject* themeJewelsButton = nullptr;
    platform::UiObject* oneGamePreview = nullptr;
    platform::UiObject* arrowPreviousImage = nullptr;
    platform::UiObject* arrowNextImage = nullptr;
    platform::UiObject* soundPlayer = nullptr;

    // The rest of the menu that a theme changes.
    platform::UiObject* jewelText = nullptr;
    platform::UiObject* trophyText = nullptr;
    platform::UiObject* themePageContainer = nullptr;
    platform::UiObject* highScorePageContainer = nullptr;
    platform::UiObject* dailyPageContainer = nullptr;
    platform::UiObject* settingsPageContainer = nullptr;
    platform::UiObject* profileContainerImage = nullptr;
    platform::UiObject* loginContainerImage = nullptr;
    platform::UiObject* menuButtonOfflinePracticeImage = nullptr;
    platform::UiObject* menuButtonDailySoloImage = nullptr;
    platform::UiObject* menuButtonHighScoresImage = nullptr;
    platform::UiObject* menuButtonThemesImage = nullptr;
    platform::UiObject* menuButtonProfileImage = nullptr;
    platform::UiObject* logoImage = nullptr;
    platform::UiObject* menuSubtitleImage = nullptr;
    platform::UiObject* bottomImage = nullptr;
    platform::UiObject* bgRenderer = nullptr;
    platform::UiObject* btnPlayIcon = nullptr;
    platform::UiObject* btnDailyIcon = nullptr;
    platform::UiObject* btnThemesIcon = nullptr;
    platform::UiObject* btnHighScoresIcon = nullptr;
    platform::UiObject* btnLoginIcon = nullptr;
    platform::UiObject* appleImage = nullptr;
    platform::UiObject* menuButtonOfflinePracticeText = nullptr;
    platform::UiObject* menuButtonDailySoloText = nullptr;
    platform::UiObject* menuButtonHighScoresText = nullptr;
    platform::UiObject* menuButtonThemesText = nullptr;
    platform::UiObject* menuButtonProfileText = nullptr;
    platform::UiObject* loginText = nullptr;

    // A field and the object it takes: the shop's own objects must be in the
    // layout; the other pages' objects are taken when they are there.
    struct Binding {
        std::string_view field;
        std::string_view object;
        platform::UiObject** slot;
    };
    std::vector<Binding> ShopBindings();
    std::vector<Binding> MenuBindings();
    void RegisterFields();
    void RegisterOperations();
    void ApplyArt(int32_t theme);
    void ApplyIconSet(int32_t theme);
    void ShowLock(bool shown);
    void PlayOn(std::string_view clip);
    // The server's answer to an update changes nothing; it is only logged.
    void LogReply(const std::string& reply);
};

}  // namespace spellspin::themes
