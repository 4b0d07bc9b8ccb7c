#pragma once

#include <array>
#include <string_view>

#include "platform/screens/behaviour.h"

namespace spellspin::themes {

// The menu's theme manager: as the menu loads it gathers the objects a theme
// settings file would restyle, by the names the files use. A name the menu
// lacks stays null.
class ThemeManager final : public platform::Behaviour {
public:
    ThemeManager(platform::UiObject& object, platform::Screen& screen);

    static constexpr std::string_view kTypeName = "ThemeManager";
    void Load() override;

    static constexpr std::array<std::string_view, 16> kThemedObjects{
        "logo_image",      "one_player_btn", "tournament_btn",   "high_scores_btn",   "themes_btn",
        "bottom_image",    "high_scores_panel", "themes_panel",  "bg_tile",           "prev_theme_btn",
        "next_theme_btn",  "theme_author",   "theme_date",       "theme_image",       "theme_preview_btn",
        "theme_apply_btn",
    };

private:
    std::array<platform::UiObject*, kThemedObjects.size()> found_{};
};

}  // namespace spellspin::themes
