#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/screens/behaviour.h"

namespace spellspin::menu {

// The settings page's text size: its button's "NextTextSize" steps the
// stored size through 100, 125 and 150 percent and round again, and its
// labels say which it is now in the menu's language.
class TextSizeSwitch : public platform::Behaviour {
public:
    static constexpr std::string_view kTypeName = "TextSizeSwitch";

    TextSizeSwitch(platform::UiObject& object, platform::Screen& screen);

    void Load() override;
    // A language chosen while the menu is open shows at once.
    void Update() override;

private:
    void Next();
    void Show();

    std::string text;
    std::string caption;
    platform::UiObject* valueText_ = nullptr;
    platform::UiObject* captionText_ = nullptr;
    int32_t shownLang_ = -1;
    int32_t shownSize_ = 0;
};

}  // namespace spellspin::menu
