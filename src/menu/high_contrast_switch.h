#pragma once

#include <string_view>

#include "platform/screens/behaviour.h"

namespace spellspin::menu {

// The settings page's high-contrast switch: it shows and flips the stored
// setting that makes the game screen draw its partner, failed-word and hint
// highlights in their strong art.
class HighContrastSwitch : public platform::Behaviour {
public:
    static constexpr std::string_view kTypeName = "HighContrastSwitch";

    HighContrastSwitch(platform::UiObject& object, platform::Screen& screen);

    void Load() override;

private:
    void Toggle();
    void Show();

    platform::UiObject* stateText_ = nullptr;
};

}  // namespace spellspin::menu
