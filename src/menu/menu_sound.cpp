/*
 * Keeps the `volume` member, its picture and the stored setting in step.
 */
#include "contracts/settings_keys.h"
#include "menu/main_menu_controller.h"
#include "platform/audio/sound_player.h"
#include "platform/store/settings_store.h"

namespace spellspin::menu {

namespace keys = contracts::keys;

// A jingle that is playing goes on.
void MainMenuController::ChangeVolume() {
    // Flips the member without reading the store, so the two must already agree, as they do once
    // PlayJingle has loaded the setting.
    volume = !volume;
    SetSprite(volumeImage, volume ? "volumeOnImage" : "volumeOffImage");
    store().SetInt(keys::kVolume, volume ? 1 : 0);
}

void MainMenuController::PlayJingle() {
    volume = store().GetInt(keys::kVolume) != 0;
    SetSprite(volumeImage, volume ? "volumeOnImage" : "volumeOffImage");
    if (volume) {
        platform::PlayHeldClip(services().audio(), *jingleSoundSource);
    }
}

}  // namespace spellspin::menu
