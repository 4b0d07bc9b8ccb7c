#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <CLI/CLI.hpp>

#include "platform/backends/sdl/window.h"

namespace spellspin::app {

struct DesktopOptions {
    std::string dataDir;  // empty: the default folders (see UserFilesFor)
    std::string store;  // empty: settings.sqlite3 in the data folder
    std::optional<uint64_t> seed;
    std::string server;  // empty: the build's or SPELLSPIN_SERVER
    bool verbose = false;
    platform::sdl::WindowOptions window;
    std::string screen = "MainMenu";
    int64_t frames = -1;  // negative: until the player closes the window
    std::string screenshot;
    // `--script FILE`: the driver's commands run in the window; "-" reads
    // standard input.
    std::string script;
    // `render FILE.png [WxH]`: a picture without a window, of this size.
    std::string renderFile;
    int width = 1080;
    int height = 1920;
};

// The flags of `spellspin` and its `render` command.
void AddDesktopOptions(CLI::App& cli, DesktopOptions& options);

}  // namespace spellspin::app
