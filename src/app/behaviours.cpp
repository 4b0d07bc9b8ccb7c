/*
 * Hands the behaviour types of the game, its board, menus, scores and themes, with two platform
 * widgets, to the registry it is given. Each type is passed as a template argument, in one plain
 * list with no conditions, and what comes of it is kept by the registry, not here. The desktop
 * program calls this before it opens its first screen, so the types are in place by the time that
 * screen's layout is loaded.
 */
#include "app/behaviours.h"

#include "board/tile_behaviour.h"
#include "board/word_list.h"
#include "game/effects/game_animations.h"
#include "game/effects/jewel_object.h"
#include "game/effects/render_particles_effect.h"
#include "game/effects/scale_grid.h"
#include "game/game_gen.h"
#include "game/game_over_page.h"
#include "game/guide/first_game_guide.h"
#include "menu/setting_switch.h"
#include "menu/text_size_switch.h"
#include "menu/main_menu_controller.h"
#include "platform/screens/behaviour_registry.h"
#include "platform/widgets/data_table.h"
#include "platform/widgets/layout_element.h"
#include "scores/score_table.h"
#include "scores/help_page.h"
#include "scores/high_score_animations.h"
#include "scores/simple_score_list.h"
#include "scores/cell_grid_layout.h"
#include "scores/score_item.h"
#include "scores/statistics/statistics_page.h"
#include "scores/scroll.h"
#include "themes/game_over_theme_manager.h"
#include "themes/menu_themes.h"
#include "themes/theme_manager.h"

namespace spellspin::app {

// The registry stays the caller's and is filled in place. A new behaviour needs a line here and,
// above, the header that defines its type.
void RegisterAllBehaviours(platform::BehaviourRegistry& registry) {
    registry.Register<game::GameGen>();
    registry.Register<board::WordList>();
    registry.Register<board::OnsetObject>();
    registry.Register<board::RimeObject>();
    registry.Register<game::GameAnimations>();
    registry.Register<game::JewelObject>();
    registry.Register<game::RenderParticlesEffect>();
    registry.Register<game::ScaleGrid>();
    registry.Register<game::GameOverPage>();
    registry.Register<game::FirstGameGuide>();
    // These two come from the platform's widgets, not from the game, but go through the same
    // registry as the game's own types.
    registry.Register<platform::LayoutElement>();
    registry.Register<platform::DataTable>();
    registry.Register<scores::CellGridLayout>();
    registry.Register<scores::HelpPage>();
    registry.Register<scores::StatisticsPage>();
    registry.Register<scores::Scroll>();
    registry.Register<scores::ScoreItem>();
    registry.Register<scores::SimpleScoreList>();
    registry.Register<scores::HighScoreAnimations>();
    registry.Register<scores::ScoreTable>();
    registry.Register<menu::MainMenuController>();
    registry.Register<menu::SettingSwitch>();
    registry.Register<menu::TextSizeSwitch>();
    registry.Register<themes::MenuThemes>();
    registry.Register<themes::ThemeManager>();
    registry.Register<themes::GameOverThemeManager>();
}

}  // namespace spellspin::app
