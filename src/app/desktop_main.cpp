#include <cstdint>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>

#include <CLI/CLI.hpp>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "app/behaviours.h"
#include "app/desktop_options.h"
#include "app/script/script_driver.h"
#include "app/script/script_file.h"
#include "app/script/window_host.h"
#include "app/user_files.h"
#include "platform/backends/headless/headless_backend.h"
#include "platform/backends/sdl/frame_loop.h"
#include "platform/backends/sdl/png_writer.h"
#include "platform/backends/sdl/sdl_backend.h"
#include "platform/engine.h"
#include "platform/files/build_settings.h"
#include "platform/files/paths.h"
#include "scores/high_score_manager.h"
#include "themes/theme_tunes.h"

namespace {

namespace app = spellspin::app;
namespace platform = spellspin::platform;
namespace sdl = spellspin::platform::sdl;
namespace themes = spellspin::themes;

constexpr const char* kProgram = "spellspin";

platform::EngineConfig ConfigFor(const app::DesktopOptions& options, const app::UserFiles& files) {
    platform::EngineConfig config;
    config.storePath = files.storePath;
    config.logFile = files.logFile;
    config.logToStderr = options.verbose;
    return config;
}

// The build's addresses, the server's overridden by --server.
platform::BuildSettings SettingsFor(const app::DesktopOptions& options) {
    platform::BuildSettings settings = platform::ConfiguredSettings();
    if (!options.server.empty()) {
        settings.serverUrl = platform::WithoutTrailingSlash(options.server);
    }
    return settings;
}

// Opens the first screen and runs its load and start steps; the reason when
// its layout cannot be loaded.
std::optional<std::string> OpenFirstScreen(platform::Engine& engine, const app::DesktopOptions& options) {
    app::RegisterAllBehaviours(engine.registry());
    engine.services().Add(std::make_unique<platform::BuildSettings>(SettingsFor(options)));
    spellspin::scores::HighScoreManager::Instance(engine.services());
    if (options.seed) {
        engine.services().random().Seed(*options.seed);
    }
    engine.screens().Open(options.screen);
    return engine.screens().ApplyPending();
}

// The first frame as the window would draw it, from a headless engine: the
// picture needs no display.
int RenderWithoutWindow(const app::DesktopOptions& options, const app::UserFiles& files) {
    platform::EngineConfig config = ConfigFor(options, files);
    config.backend = std::make_unique<platform::HeadlessBackend>();
    platform::Engine engine(std::move(config));
    engine.services().display() = {options.width, options.height};
    if (auto failed = OpenFirstScreen(engine, options)) {
        std::cerr << kProgram << ": " << *failed << '\n';
        return 1;
    }
    engine.RunFrame(0);
    if (auto failed = sdl::RenderPng(engine, options.renderFile)) {
        std::cerr << kProgram << ": " << *failed << '\n';
        return 1;
    }
    return 0;
}

// The window's options with the folder its art is kept in.
sdl::WindowOptions WindowFor(const app::DesktopOptions& options, const app::UserFiles& files) {
    sdl::WindowOptions window = options.window;
    window.artStore = files.artStore;
    return window;
}

int PlayInWindow(const app::DesktopOptions& options, const app::UserFiles& files) {
    const std::string resources = platform::ResourcesDir();
    auto backend = std::make_unique<sdl::SdlBackend>(WindowFor(options, files), resources, themes::GameClips(),
                                                     SettingsFor(options).serverUrl);
    sdl::SdlBackend& window = *backend;
    platform::EngineConfig config = ConfigFor(options, files);
    config.resourcesDir = resources;
    config.backend = std::move(backend);
    platform::Engine engine(std::move(config));
    if (auto failed = OpenFirstScreen(engine, options)) {
        std::cerr << kProgram << ": " << *failed << '\n';
        return 1;
    }
    sdl::FrameLoop(engine, window).Run(options.frames);
    if (!options.screenshot.empty()) {
        if (auto failed = window.windowRenderer().Screenshot(engine.CurrentDrawList(), options.screenshot)) {
            std::cerr << kProgram << ": " << *failed << '\n';
            return 1;
        }
    }
    return 0;
}

// The driver's commands against the window, with the flags of both programs
// meaning the same.
int RunScriptInWindow(const app::DesktopOptions& options, const app::UserFiles& files) {
    app::ScriptFile script;
    if (auto failed = script.Open(options.script == "-" ? std::string() : options.script)) {
        std::cerr << kProgram << ": " << *failed << '\n';
        return 2;
    }
    const platform::EngineConfig config = ConfigFor(options, files);
    app::DriverOptions driverOptions;
    driverOptions.storePath = config.storePath;
    driverOptions.logFile = config.logFile;
    driverOptions.logToStderr = config.logToStderr;
    driverOptions.seed = options.seed;
    driverOptions.server = options.server;
    app::ScriptDriver driver(driverOptions, app::MakeWindowHost(WindowFor(options, files), platform::ResourcesDir()));
    const int code = script.Run(driver, kProgram);
    if (code != 0 || options.screenshot.empty()) {
        return code;
    }
    // The window's own picture of where the script left it, on the script's
    // clock: a test of the window waits for no real time to pass.
    auto& window = dynamic_cast<sdl::SdlBackend&>(driver.engine().backend());
    platform::Engine& engine = driver.engine();
    if (auto failed = window.windowRenderer().Screenshot(engine.CurrentDrawList(), options.screenshot)) {
        std::cerr << kProgram << ": " << *failed << '\n';
        return 1;
    }
    return 0;
}

// A picture is megabytes (a backdrop at 540 x 960 is 2 MB, made once as a
// surface and once as a texture). glibc raises the size it maps blocks
// from the system at to the largest block freed, and from then on such
// pictures come from the heap, whose pages stay with the process after the
// picture goes: a fixed size gives each back as it is freed.
void GivePicturesBack() {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
}

}  // namespace

int main(int argc, char** argv) {
    GivePicturesBack();
    app::DesktopOptions options;
    CLI::App cli{"Spell Spin, the timed word-building game, in a window"};
    app::AddDesktopOptions(cli, options);
    CLI11_PARSE(cli, argc, argv);
    const auto files = app::UserFilesFor(options.dataDir, options.store);
    if (const auto* failed = std::get_if<std::string>(&files)) {
        std::cerr << kProgram << ": " << *failed << '\n';
        return 2;
    }
    try {
        const auto& userFiles = std::get<app::UserFiles>(files);
        if (!options.script.empty()) {
            return RunScriptInWindow(options, userFiles);
        }
        return options.renderFile.empty() ? PlayInWindow(options, userFiles)
                                          : RenderWithoutWindow(options, userFiles);
    } catch (const std::exception& e) {
        std::cerr << kProgram << ": " << e.what() << '\n';
        return 1;
    }
}
