/*
 * Keeps the sound switch with its picture and picks the clip names for the game's events.
 * CheckVolume takes its state from the menu's setting, while ToggleVolume flips a separate flag;
 * both set volume_on and the picture together.
 */
#include "contracts/settings_keys.h"
#include "contracts/themes.h"
#include "game/game_gen.h"
#include "platform/screens/screen.h"
#include "platform/store/settings_store.h"

namespace spellspin::game {

namespace keys = contracts::keys;

void GameGen::CheckVolume() {
    auto& settings = store();
    // With nothing stored yet, sound starts on and that choice is written down. Any stored number
    // but 0 means on.
    if (settings.Has(keys::kVolume)) {
        volume_on = settings.GetInt(keys::kVolume) != 0;
    } else {
        settings.SetInt(keys::kVolume, 1);
        volume_on = true;
    }
    SetSprite(refs_.volumeImage, volume_on ? "VolumeOnImg" : "VolumeOffImg");
}

// The in-game switch keeps its own flag, apart from the menu's "volume".
void GameGen::ToggleVolume() {
    auto& settings = store();
    // A stored 0 turns the sound on and becomes 1; anything else turns it off and becomes 0.
    volume_on = settings.GetInt(keys::kVolumeOn) == 0;
    settings.SetInt(keys::kVolumeOn, volume_on ? 1 : 0);
    SetSprite(refs_.volumeImage, volume_on ? "VolumeOnImg" : "VolumeOffImg");
}

std::string GameGen::ThemeSoundClip(ThemeClip clip) const {
    int32_t theme = curTheme;
    const int32_t sound = store().GetInt(keys::kCurSound);
    // A valid sound choice wins over the current theme. If neither number is valid, theme 0
    // supplies the clip.
    if (contracts::IsThemeNumber(sound)) {
        theme = sound;
    }
    if (!contracts::IsThemeNumber(theme)) {
        theme = 0;
    }
    switch (clip) {
        case ThemeClip::WordMade: return contracts::ThemedId("wordMade", theme);
        case ThemeClip::WordNotMade: return contracts::ThemedId("wordNotMade", theme);
        case ThemeClip::LevelUp: return contracts::ThemedId("levelUp", theme);
    }
    return {};
}

}  // namespace spellspin::game
