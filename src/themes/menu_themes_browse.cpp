/*
 * Turns the shop's pages with the two arrows and plays the sound of the theme reached. A turn goes
 * through SetTheme, which applies and stores the theme and moves themePage, so the end-of-list
 * test has to come after it.
 */
#include "contracts/settings_keys.h"
#include "contracts/themes.h"
#include "platform/audio/sound_player.h"
#include "platform/store/settings_store.h"
#include "themes/menu_themes.h"
#include "themes/rules/shop_rules.h"
#include "themes/theme_art.h"

namespace spellspin::themes {

void MenuThemes::ThemeNext() {
    if (const std::optional<int32_t> next = NextTheme(themePage)) {
        SetTheme(*next);
        PlayThemeSound(*next);
    }
    // From page 4, SetTheme moves themePage to 5 and makes both arrows opaque, so the dimming must
    // follow it. At page 5 nothing is applied or played; the arrow is just dimmed again.
    if (themePage == contracts::kThemeCount - 1) {
        MakeTransparent(arrowNextImage);
    }
    MakeOpaque(arrowPreviousImage);
}

void MenuThemes::ThemePrevious() {
    if (const std::optional<int32_t> previous = PreviousTheme(themePage)) {
        SetTheme(*previous);
        PlayThemeSound(*previous);
    }
    if (themePage == 0) {
        MakeTransparent(arrowPreviousImage);
    }
    MakeOpaque(arrowNextImage);
}

void MenuThemes::PlayThemeSound(int32_t theme) {
    if (contracts::IsThemeNumber(theme)) {
        PlayOn(ForTheme(kMenuThemeArt.themePreviewSounds, theme));
    }
}

// Gives the shop's sound player the clip, and plays it while sound is on.
void MenuThemes::PlayOn(std::string_view clip) {
    // The volume is read as a switch: a stored value other than 0 counts as on.
    platform::PlayClip(services().audio(), *soundPlayer, clip, store().GetInt(contracts::keys::kVolume) != 0);
}

}  // namespace spellspin::themes
