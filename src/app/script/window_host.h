#pragma once

#include <memory>
#include <string>

#include "app/script/script_host.h"
#include "platform/backends/sdl/window.h"

namespace spellspin::app {

// spellspin --script: the driver's game in the game's window, every verb
// working as in spellspin-script. Frames run on the scripted clock (so
// `frames`, `wait` and `rate` replay exactly), as fast as the window draws
// them, and each takes SDL's events and paints the window. `press` and `tap`
// are mouse clicks pushed into SDL's event queue, so the window's input path
// and the engine's hit test place them as they place the player's; `size`
// resizes the window itself. Sounds are heard and recorded for `sounds`;
// `reply`, `net` and `fetch` reach the scripted server (or --server);
// `date`, `network` and `opened` are the scripted device's, so no browser
// opens; `signin` scripts the window's sign-in stand-ins; `render` draws
// without the window, as the driver does.
std::unique_ptr<ScriptHost> MakeWindowHost(const platform::sdl::WindowOptions& window, std::string resourcesDir);

}  // namespace spellspin::app
