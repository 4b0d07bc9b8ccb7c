#pragma once

#include <string>
#include <string_view>

#include "platform/screens/behaviour.h"

namespace spellspin::menu {

// A switch of the settings page for one stored on-or-off setting (high
// contrast, calm motion): its button's "Toggle" flips the setting and its
// label says which it is now.
class SettingSwitch : public platform::Behaviour {
public:
    static constexpr std::string_view kTypeName = "SettingSwitch";

    SettingSwitch(platform::UiObject& object, platform::Screen& screen);

    void Load() override;

private:
    void Toggle();
    void Show();

    std::string key;
    std::string text;
    std::string onText = "on";
    std::string offText = "off";
    platform::UiObject* stateText_ = nullptr;
};

}  // namespace spellspin::menu
