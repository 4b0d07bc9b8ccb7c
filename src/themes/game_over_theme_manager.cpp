/*
 * Dresses the game-over screen in the stored theme. The constructor registers fields and
 * operations by name; Load then imports the theme files, finds the screen's objects and applies
 * the stored theme's row of kGameOverThemeArt. The theme operations go through the same ApplyRow,
 * which uses the pointers Load has filled, so Load must come first. ApplyRow draws on the built-in
 * table, not on the imported records.
 */
#include "themes/game_over_theme_manager.h"

#include <algorithm>

#include "contracts/settings_keys.h"
#include "contracts/themes.h"
#include "contracts/utf8.h"
#include "platform/files/paths.h"
#include "platform/scene/ui_access.h"
#include "platform/screens/screen.h"
#include "platform/store/settings_store.h"
#include "themes/theme_art.h"

namespace spellspin::themes {

using platform::UiObject;

namespace {
// The shortest name the offline save takes, in characters.
constexpr std::size_t kShortestName = 5;
}  // namespace

GameOverThemeManager::GameOverThemeManager(UiObject& object, platform::Screen& screen) : Behaviour(object, screen) {
    auto& f = fields();
    // Each entry is the address of a member, so it can be registered while the pointer is still
    // null; Load fills it later.
    for (auto [name, slot] : std::initializer_list<std::pair<const char*, UiObject**>>{
             {"containerObj", &containerObj},
             {"bottomObj", &bottomObj},
             {"bgTileObj", &bgTileObj},
             {"saveOfflineBtn", &saveOfflineBtn},
             {"usernameText", &usernameText},
         }) {
        f.Add(name, slot);
    }
    f.Add("offlineSaved", &offlineSaved);
    f.Add("themesImported", &themesImported);
    AddOperations<GameOverThemeManager>({
        {"SetClassicTheme", &GameOverThemeManager::SetClassicTheme},
        {"SetBambooTheme", &GameOverThemeManager::SetBambooTheme},
        {"SetFutureTheme", &GameOverThemeManager::SetFutureTheme},
        {"SetKidsTheme", &GameOverThemeManager::SetKidsTheme},
        {"SetNightTheme", &GameOverThemeManager::SetNightTheme},
        {"SetTechnoTheme", &GameOverThemeManager::SetTechnoTheme},
        {"TrySaveOffline", &GameOverThemeManager::TrySaveOffline},
        {"NewGame", &GameOverThemeManager::NewGame},
    });
}

void GameOverThemeManager::Load() {
    records_ = ImportThemeFiles(platform::ResourcesDir(), log());
    // A file that failed to import leaves a null record, so one failure among the six gives 5.
    themesImported = static_cast<int32_t>(
        std::count_if(records_.begin(), records_.end(), [](const auto& record) { return record != nullptr; }));
    containerObj = &Require("gameover_panel");
    bottomObj = &Require("bottom_image");
    bgTileObj = &Require("bgTileObj");
    saveOfflineBtn = &Require("saveOfflineButton");
    // The name as typed: the input field holds it.
    usernameText = &Require("nameInput");
    offlineSaved = false;
    if (store().Has(contracts::keys::kCurTheme)) {
        ApplyRow(store().GetInt(contracts::keys::kCurTheme));
    }
}

// A number outside 0 to 5 applies no row.
void GameOverThemeManager::ApplyRow(int32_t theme) {
    if (!contracts::IsThemeNumber(theme)) {
        return;
    }
    const GameOverThemeArt& row = ForTheme(kGameOverThemeArt, theme);
    // A part whose object lacks the component is skipped, and the others still change.
    if (containerObj->image) {
        containerObj->image->sprite = std::string(row.panel);
    }
    if (bottomObj->image) {
        bottomObj->image->sprite = std::string(row.bottom);
    }
    if (bgTileObj->renderer) {
        bgTileObj->renderer->material = std::string(row.background);
    }
}

void GameOverThemeManager::TrySaveOffline() {
    // An object with an input field gives what was typed there; without one, the label's text
    // stands in.
    const std::string name = usernameText->input ? usernameText->input->text : platform::Text(*usernameText);
    // A four-character name changes nothing and can be tried again; the first of five or more
    // raises offlineSaved and hides the button, after which further calls do nothing.
    if (contracts::utf8::CharacterCount(name) >= kShortestName && !offlineSaved) {
        offlineSaved = true;
        saveOfflineBtn->SetActive(false);
    }
}

void GameOverThemeManager::NewGame() { screen().Open("Game"); }

const Theme* GameOverThemeManager::ImportedTheme(int32_t theme) const {
    // The range test comes before the lookup, so 6 yields null just as a failed import does. The
    // record stays owned by records_; the caller must not delete it.
    return contracts::IsThemeNumber(theme) ? records_.at(static_cast<std::size_t>(theme)).get() : nullptr;
}

}  // namespace spellspin::themes
