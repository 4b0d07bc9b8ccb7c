#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/backends/web/page_mirror.h"
#include "platform/backends/web/web_backend.h"
#include "platform/engine.h"

namespace spellspin::app {

// The game as the page runs it: the engine on the web backend, with the
// settings in localStorage, the layouts in the preloaded files and the game
// server at the page's own origin.
class WebGame {
public:
    // How many of the latest frame times are kept for the benchmarks.
    static constexpr std::size_t kFrameTimesKept = 600;

    WebGame();

    // The reason when the first screen cannot be opened.
    const std::string& failure() const { return failure_; }
    // One frame of the page's loop; how many milliseconds the page may then
    // sleep before the next, unless something wakes it: 0 while the picture
    // moves, and while it stands still, until the next delayed call is due.
    int32_t Frame();

    platform::Engine& engine() { return engine_; }
    // Milliseconds each recent frame took, oldest first.
    const std::vector<double>& frameTimes() const { return frameTimes_; }

private:
    platform::Engine engine_;
    platform::web::WebBackend& backend_;
    platform::web::PageMirror mirror_;
    std::string failure_;
    double lastMs_ = 0.0;
    std::vector<double> frameTimes_;
    std::string shownScreen_;  // the screen the page was last told of
};

// The page's one game, from main() on.
WebGame& RunningGame();

}  // namespace spellspin::app
