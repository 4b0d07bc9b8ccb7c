/*
 * Wires the theme shop to the menu's layout and starts it. Two binding tables pair a field name, a
 * layout object and a member pointer; the constructor walks them to register the fields, and Load
 * walks them again to fill the pointers. Shop objects are required, while other menu objects may
 * be missing and stay null, so code that uses those must test for null. The first Update calls
 * Initialise, which applies the stored theme and so needs Load to have run.
 */
#include "themes/menu_themes.h"

#include "contracts/themes.h"
#include "platform/log/log.h"
#include "platform/scene/ui_access.h"
#include "platform/screens/screen.h"

namespace spellspin::themes {

using platform::UiObject;

MenuThemes::MenuThemes(UiObject& object, platform::Screen& screen) : Behaviour(object, screen) {
    RegisterFields();
    RegisterOperations();
}

// Objects the theme settings name keep those names ("theme_image",
// "prev_theme_btn" …); the others bear their field's name.
std::vector<MenuThemes::Binding> MenuThemes::ShopBindings() {
    // The first name is what the field is registered as, the second what Load looks up in the
    // layout: numJewelsText is filled from "jewelsTextThemes". ShowLock and the purchase code use
    // pointers from this table without a null test, so their objects must stay mandatory.
    return {
        {"themePreviewImage", "theme_image", &themePreviewImage},
        {"themeCostText", "themeCostText", &themeCostText},
        {"numJewelsText", "jewelsTextThemes", &numJewelsText},
        {"lockIcon", "lockIcon", &lockIcon},
        {"themeJewelsButton", "theme_apply_btn", &themeJewelsButton},
        {"oneGamePreview", "theme_preview_btn", &oneGamePreview},
        {"arrowPreviousImage", "prev_theme_btn", &arrowPreviousImage},
        {"arrowNextImage", "next_theme_btn", &arrowNextImage},
        {"soundPlayer", "themeSoundPlayer", &soundPlayer},
        {"themePageContainer", "themes_panel", &themePageContainer},
    };
}

std::vector<MenuThemes::Binding> MenuThemes::MenuBindings() {
    // Entries here are optional, so a member moved over from ShopBindings needs a null test
    // wherever it is used. The two names may differ here too: menuButtonProfileText takes the
    // object "loginBtnText".
    return {
        {"jewelText", "jewelsText", &jewelText},
        {"trophyText", "trophyText", &trophyText},
        {"highScorePageContainer", "highScorePageContainer", &highScorePageContainer},
        {"dailyPageContainer", "dailyPageContainer", &dailyPageContainer},
        {"settingsPageContainer", "settingsPageContainer", &settingsPageContainer},
        {"profileContainerImage", "profileContainerImage", &profileContainerImage},
        {"loginContainerImage", "loginContainerImage", &loginContainerImage},
        {"menuButtonOfflinePracticeImage", "menuButtonOfflinePracticeImage", &menuButtonOfflinePracticeImage},
        {"menuButtonDailySoloImage", "dailySoloImg", &menuButtonDailySoloImage},
        {"menuButtonHighScoresImage", "menuButtonHighScoresImage", &menuButtonHighScoresImage},
        {"menuButtonThemesImage", "menuButtonThemesImage", &menuButtonThemesImage},
        {"menuButtonProfileImage", "menuButtonProfileImage", &menuButtonProfileImage},
        {"logoImage", "logoImage", &logoImage},
        {"menuSubtitleImage", "menuSubtitleImage", &menuSubtitleImage},
        {"bottomImage", "bottomImage", &bottomImage},
        {"bgRenderer", "bgRenderer", &bgRenderer},
        {"btnPlayIcon", "btnPlayIcon", &btnPlayIcon},
        {"btnDailyIcon", "btnDailyIcon", &btnDailyIcon},
        {"btnThemesIcon", "btnThemesIcon", &btnThemesIcon},
        {"btnHighScoresIcon", "btnHighScoresIcon", &btnHighScoresIcon},
        {"btnLoginIcon", "btnLoginIcon", &btnLoginIcon},
        {"appleImage", "appleImage", &appleImage},
        {"menuButtonOfflinePracticeText", "menuButtonOfflinePracticeText", &menuButtonOfflinePracticeText},
        {"menuButtonDailySoloText", "menuButtonDailySoloText", &menuButtonDailySoloText},
        {"menuButtonHighScoresText", "menuButtonHighScoresText", &menuButtonHighScoresText},
        {"menuButtonThemesText", "menuButtonThemesText", &menuButtonThemesText},
        {"menuButtonProfileText", "loginBtnText", &menuButtonProfileText},
        {"loginText", "loginText", &loginText},
    };
}

void MenuThemes::RegisterFields() {
    fields().Add("curTheme", &curTheme);
    fields().Add("themePage", &themePage);
    fields().Add("initialised", &initialised);
    // The braces copy both tables into one list, which is harmless, as the slots still point at
    // this object's members.
    for (const auto& bindings : {ShopBindings(), MenuBindings()}) {
        for (const Binding& b : bindings) {
            fields().Add(std::string(b.field), b.slot);
        }
    }
}

void MenuThemes::RegisterOperations() {
    for (int32_t theme = 0; theme < contracts::kThemeCount; ++theme) {
        // The lambda captures theme by value, so "SetTheme3" still calls SetTheme(3) after the
        // loop has moved on.
        AddOperation("SetTheme" + std::to_string(theme), [this, theme] { SetTheme(theme); });
    }
    AddOperation("ThemeNext", [this] { ThemeNext(); });
    AddOperation("ThemePrevious", [this] { ThemePrevious(); });
    AddOperation("PurchaseThemeJewel", [this] { PurchaseThemeJewel(); });
    AddOperation("UpdateJewels", [this] { UpdateJewels(); });
}

void MenuThemes::Load() {
    for (const Binding& b : ShopBindings()) {
        *b.slot = &Require(b.object);
    }
    for (const Binding& b : MenuBindings()) {
        *b.slot = screen().Find(b.object);
        // A null result is stored as it is: a layout without "appleImage" costs one warning, and
        // applying a theme then skips that image.
        if (*b.slot == nullptr) {
            log().Warn("MenuThemes: the menu has no object \"" + std::string(b.object) + "\"; themes leave it alone");
        }
    }
}

// The page starts the first time it is shown, as a page of the menu does.
void MenuThemes::Update() {
    if (!initialised) {
        // The flag is set before the call, so a start that fails or leads back to Update is not
        // run a second time.
        initialised = true;
        Initialise();
    }
}

void MenuThemes::MakeTransparent(UiObject* image) {
    if (image != nullptr) {
        // Only the alpha changes, to half; the colour stays. A dimmed arrow is not switched off
        // here, so ThemeNext and ThemePrevious must cope with a call at the end of the list.
        platform::SetImageColor(*image, platform::ImageColor(*image).WithAlpha(0.5f));
    }
}

void MenuThemes::MakeOpaque(UiObject* image) {
    if (image != nullptr) {
        platform::SetImageColor(*image, platform::ImageColor(*image).WithAlpha(1.0f));
    }
}

}  // namespace spellspin::themes
