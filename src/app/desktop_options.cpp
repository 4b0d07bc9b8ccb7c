/*
 * Declares the program's command line on a CLI11 app and binds its options to the fields of
 * DesktopOptions. Nothing is read here: the values arrive when the caller parses, through
 * references kept by the app, so the options object must outlive that parse. An option that is not
 * given leaves its field at the struct's default. Size texts pass a validator before they are
 * split into two numbers, and a scripted run excludes the options that would steer the run in
 * another way.
 */
#include "app/desktop_options.h"

#include "app/window_size.h"
#include "contracts/version.h"

namespace spellspin::app {

namespace {

// CLI11 takes an empty string from a validator as approval and any other string as the error to
// show. The two numbers are dropped here, since the option's own function parses the text again to
// store them.
CLI::Validator SizeCheck() {
    return CLI::Validator(
        [](const std::string& text) {
            int w = 0;
            int h = 0;
            return ParseSize(text, w, h) ? std::string{} : "needs WIDTHxHEIGHT in pixels, such as 540x960, not " + text;
        },
        "WxH");
}

}  // namespace

void AddDesktopOptions(CLI::App& cli, DesktopOptions& options) {
    cli.set_version_flag("--version", "spellspin " + std::string(contracts::kVersion));
    cli.add_option("--data", options.dataDir, "folder of the settings store and the log (default: the store in $XDG_DATA_HOME/spellspin, "
                   "the log in $XDG_STATE_HOME/spellspin)");
    cli.add_option("--store", options.store, "settings file, or :memory: for a store that ends with the run");
    cli.add_option("--seed", options.seed, "seed of the shared random generator, so a run replays");
    cli.add_option("--server", options.server, "base address of the game server");
    cli.add_flag("--verbose", options.verbose, "echo the game's log lines to standard error");
    // One text fills two fields, so a function takes the place of a bound variable. The check runs
    // first, so ParseSize has already accepted this text and its result can be ignored.
    cli.add_option_function<std::string>(
           "--size",
           [&options](const std::string& text) { ParseSize(text, options.window.width, options.window.height); },
           "window size WIDTHxHEIGHT (default 540x960; wider than high is landscape)")
        ->check(SizeCheck());
    cli.add_flag("--fullscreen", options.window.fullscreen, "fill the screen");
    std::map<std::string, platform::sdl::RendererKind> kinds{{"gpu", platform::sdl::RendererKind::Gpu},
                                                            {"software", platform::sdl::RendererKind::Software}};
    cli.add_option("--renderer", options.window.renderer,
                   "software (the default: on a machine without a GPU it starts sooner, takes less memory and "
                   "draws a frame faster than OpenGL on Mesa's llvmpipe, and at the default window size it "
                   "keeps 60 frames a second) or gpu (OpenGL with vsync, for a large window on a real GPU; "
                   "falls back to software)")
        ->transform(CLI::CheckedTransformer(kinds, CLI::ignore_case));
    CLI::Option* script = cli.add_option(
        "--script", options.script,
        "run a script of spellspin-script's commands in the window (- for standard input) and quit at its end: "
        "press and tap click in the window, frames run on the script's clock as fast as they are drawn, and "
        "requests, sounds, the date and the network are the script's, so the output is spellspin-script's");
    cli.add_option("--open", options.screen, "the screen to open on (default MainMenu)")->excludes(script);
    // The check covers typed values only: the default of -1, meaning no limit, stays valid but
    // cannot be typed.
    cli.add_option("--frames", options.frames, "quit after this many frames")
        ->check(CLI::NonNegativeNumber)
        ->excludes(script);
    cli.add_option("--screenshot", options.screenshot,
                   "on quitting (with --script: at the script's end), write the window's picture into this PNG");

    CLI::App* render = cli.add_subcommand("render", "draw the first frame into a PNG without a window, and quit");
    render->excludes(script);
    render->add_option("FILE.png", options.renderFile, "the picture to write")->required();
    // Fills the picture's own size, not the window's: "render a.png 540x960" sets width 540 and
    // height 960 and leaves options.window alone.
    render->add_option_function<std::string>(
              "WxH", [&options](const std::string& text) { ParseSize(text, options.width, options.height); },
              "its size in pixels (default 1080x1920)")
        ->check(SizeCheck());
}

}  // namespace spellspin::app
