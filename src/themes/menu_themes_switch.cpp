/*
 * Starts the shop and applies a theme to the whole menu. Initialise shows the stored jewel count
 * and passes the stored theme to SetTheme, which sets the page state, the art, the stored numbers,
 * the icon set and the lock in turn. Menu objects outside the shop's own page may be null, so the
 * helpers skip those, while ShowLock relies on objects that Load required.
 */
#include "contracts/settings_keys.h"
#include "contracts/themes.h"
#include "platform/log/log.h"
#include "platform/scene/ui_access.h"
#include "platform/store/settings_store.h"
#include "themes/menu_themes.h"
#include "themes/rules/shop_rules.h"
#include "themes/theme_art.h"

namespace spellspin::themes {

namespace keys = contracts::keys;
using platform::UiObject;

namespace {

// An object that is missing or has no image component is skipped, so ApplyArt also works on a menu
// with only some of its pages.
void SetSprite(UiObject* object, std::string_view sprite) {
    if (object != nullptr && object->image) {
        object->image->sprite = std::string(sprite);
    }
}

void SetColor(UiObject* object, platform::Color color) {
    if (object != nullptr) {
        platform::SetLabelColor(*object, color);
    }
}

}  // namespace

void MenuThemes::Initialise() {
    PlayOn(ForTheme(kMenuThemeArt.jingleSound, curTheme));
    auto& settings = store();
    if (!settings.Has(keys::kJewels)) {
        // The count is kept as text, the same form PurchaseThemeJewel writes.
        settings.SetText(keys::kJewels, "0");
    } else {
        const std::string jewels = settings.GetText(keys::kJewels);
        platform::SetText(*numJewelsText, jewels);
        if (jewelText != nullptr) {
            platform::SetText(*jewelText, jewels);
        }
    }
    // A stored number that names no theme shows Classic, as a fresh install does.
    const int32_t stored = settings.GetInt(keys::kTheme);
    if (stored != 0 && contracts::IsThemeNumber(stored)) {
        SetTheme(stored);
    } else {
        for (std::string_view key : {keys::kTheme, keys::kCurTheme, keys::kCurSound}) {
            settings.SetInt(key, 0);
        }
        SetTheme(0);
    }
}

void MenuThemes::SetTheme(int32_t theme) {
    if (!contracts::IsThemeNumber(theme)) {
        log().Warn("MenuThemes: no theme " + std::to_string(theme));
        return;
    }
    // Both are set together, so browsing goes on from the theme shown and a purchase buys that
    // same theme.
    curTheme = theme;
    themePage = theme;
    // Both arrows start opaque; ThemeNext and ThemePrevious dim one after this call when they
    // reach an end.
    MakeOpaque(arrowPreviousImage);
    MakeOpaque(arrowNextImage);
    ApplyArt(theme);
    auto& settings = store();
    // The three keys take the same number: Initialise reads kTheme while the game-over screen
    // reads kCurTheme, so they must not drift apart.
    for (std::string_view key : {keys::kTheme, keys::kCurTheme, keys::kCurSound}) {
        settings.SetInt(key, theme);
    }
    ApplyIconSet(theme);
    // Classic needs no ownership key, so none is read. The temporary text lives until LockFor
    // returns, and the result keeps no view of it.
    const ShopLock lock = LockFor(theme, theme == 0 ? "" : settings.GetText(keys::ThemeOwned(theme)));
    ShowLock(lock.shown);
    // An empty optional is not 0: it leaves the stored value alone.
    if (lock.oneGamePreview) {
        settings.SetInt(keys::kOneGamePreview, *lock.oneGamePreview);
    }
}

void MenuThemes::ApplyArt(int32_t theme) {
    const MenuThemeArt& art = kMenuThemeArt;
    SetSprite(themePreviewImage, ForTheme(art.themePreviewImages, theme));
    for (UiObject* panel : {themePageContainer, highScorePageContainer, dailyPageContainer, settingsPageContainer,
                            profileContainerImage, loginContainerImage}) {
        SetSprite(panel, ForTheme(art.containerSprite, theme));
    }
    for (UiObject* button : {menuButtonOfflinePracticeImage, menuButtonDailySoloImage, menuButtonHighScoresImage,
                             menuButtonThemesImage, menuButtonProfileImage}) {
        SetSprite(button, ForTheme(art.menuButtonSprite, theme));
    }
    SetSprite(logoImage, ForTheme(art.logoSprite, theme));
    SetSprite(menuSubtitleImage, ForTheme(art.logoSprite, theme));
    SetSprite(bottomImage, ForTheme(art.bottomSprite, theme));
    if (bgRenderer != nullptr && bgRenderer->renderer) {
        bgRenderer->renderer->material = std::string(ForTheme(art.bgMaterial, theme));
    }
}

void MenuThemes::ApplyIconSet(int32_t theme) {
    // The table holds pointers, as the six themes share two sets, hence the dereference.
    const IconSet& set = *ForTheme(kIconSets, theme);
    SetSprite(btnPlayIcon, set.btnPlayIcon);
    SetSprite(btnDailyIcon, set.btnDailyIcon);
    SetSprite(btnThemesIcon, set.btnThemesIcon);
    SetSprite(btnHighScoresIcon, set.btnHighScoresIcon);
    SetSprite(btnLoginIcon, set.btnLoginIcon);
    for (UiObject* label : {menuButtonOfflinePracticeText, menuButtonDailySoloText, menuButtonHighScoresText,
                            menuButtonThemesText, menuButtonProfileText}) {
        SetColor(label, set.menuButtonLabels);
    }
    SetColor(jewelText, set.counters);
    SetColor(trophyText, set.counters);
    SetSprite(appleImage, set.appleImage);
    SetColor(loginText, set.loginLabel);
}

void MenuThemes::ShowLock(bool shown) {
    // These pointers come from ShopBindings, so they are used without a null test once Load has
    // run.
    for (UiObject* part : {lockIcon, themeJewelsButton, oneGamePreview}) {
        part->SetActive(shown);
    }
    platform::SetText(*themeCostText, PriceText(shown));
}

}  // namespace spellspin::themes
