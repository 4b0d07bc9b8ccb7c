#include <emscripten.h>

#include <optional>

#include "app/web/web_game.h"

namespace {

// The page calls the frame function from its own loop after main() has
// returned, so the game cannot live on main's stack: this is its one owner,
// for as long as the page is open, and the only state outside the engine.
std::optional<spellspin::app::WebGame> game;

EM_JS(void, spellspin_page_ready, (), { SpellSpinPage.ready(); });
EM_JS(void, spellspin_page_run, (), { SpellSpinPage.run(function () { return _spellspin_frame(); }); });
EM_JS(void, spellspin_page_fail, (const char* reason), { SpellSpinPage.fail(UTF8ToString(reason)); });

}  // namespace

spellspin::app::WebGame& spellspin::app::RunningGame() { return *game; }

extern "C" {

// The page's loop calls this for each frame.
EMSCRIPTEN_KEEPALIVE int32_t spellspin_frame() { return game->Frame(); }

}  // extern "C"

int main() {
    game.emplace();
    if (!game->failure().empty()) {
        spellspin_page_fail(game->failure().c_str());
        return 1;
    }
    spellspin_page_ready();
    spellspin_page_run();
    return 0;
}
