#pragma once

#include <cstdint>
#include <string_view>

#include "platform/screens/behaviour.h"
#include "themes/theme_files.h"

namespace spellspin::themes {

// Themes the game-over screen as it opens: imports the six theme settings
// files, then gives the panel, the bottom band and the background the art of
// the stored theme. A fresh install (no "cur_theme") keeps the built-in art.
class GameOverThemeManager final : public platform::Behaviour {
public:
    GameOverThemeManager(platform::UiObject& object, platform::Screen& screen);

    static constexpr std::string_view kTypeName = "GameOverThemeManager";
    void Load() override;

    void SetClassicTheme() { ApplyRow(0); }
    void SetBambooTheme() { ApplyRow(1); }
    void SetFutureTheme() { ApplyRow(2); }
    void SetKidsTheme() { ApplyRow(3); }
    void SetNightTheme() { ApplyRow(4); }
    void SetTechnoTheme() { ApplyRow(5); }
    void TrySaveOffline();
    void NewGame();

    // The record imported from theme `theme`'s file, or null when it failed.
    const Theme* ImportedTheme(int32_t theme) const;

private:
    platform::UiObject* containerObj = nullptr;
    platform::UiObject* bottomObj = nullptr;
    platform::UiObject* bgTileObj = nullptr;
    platform::UiObject* saveOfflineBtn = nullptr;
    platform::UiObject* usernameText = nullptr;
    bool offlineSaved = false;
    int32_t themesImported = 0;
    ThemeRecords records_;

    void ApplyRow(int32_t theme);
};

}  // namespace spellspin::themes
