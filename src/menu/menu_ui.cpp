/*
 * Small helpers through which the menu's other methods change pictures, opacity, buttons and
 * totals. SetSprite logs an object that has no image, while the button helpers skip one without a
 * button silently; the object pointer itself must not be null.
 */
#include "menu/main_menu_controller.h"
#include "platform/log/log.h"
#include "platform/scene/ui_access.h"
#include "platform/store/settings_store.h"

namespace spellspin::menu {

using platform::UiObject;

void MainMenuController::SetSprite(UiObject* object, std::string_view sprite) {
    if (object->image) {
        object->image->sprite = std::string(sprite);
    } else {
        log().Warn("MainMenuController: \"" + object->name() + "\" has no image for " + std::string(sprite));
    }
}

void MainMenuController::SetOpacity(UiObject* object, float alpha) {
    // Only the alpha changes; the image keeps its current tint.
    platform::SetImageColor(*object, platform::ImageColor(*object).WithAlpha(alpha));
}

void MainMenuController::SetInteractable(UiObject* object, bool interactable) {
    if (object->button) {
        object->button->interactable = interactable;
    }
}

// Separate from `interactable`: CheckNetwork clears this one when the network is lost, while
// EnableProUI sets the other from the sign-in flag, so neither overwrites the other.
void MainMenuController::SetEnabled(UiObject* object, bool enabled) {
    if (object->button) {
        object->button->enabled = enabled;
    }
}

// A stored total that is empty shows as "0".
void MainMenuController::ShowTotal(UiObject* label, std::string_view key) {
    const std::string total = store().GetText(key);
    platform::SetText(*label, total.empty() ? "0" : total);
}

}  // namespace spellspin::menu
