/*
 * The command-line entry for running a script without a window. It reads the options, works out
 * where the settings and the log go, opens the script, and only then builds the driver that runs
 * it. A failure to find the folders or open the script is printed to standard error and ends with
 * status 2; after that the status is whatever the script's run returns.
 */
#include <iostream>
#include <string>
#include <variant>

#include <CLI/CLI.hpp>

#include "app/script/driver_text.h"
#include "app/script/script_driver.h"
#include "app/script/script_file.h"
#include "app/user_files.h"
#include "contracts/version.h"

int main(int argc, char** argv) {
    CLI::App cli{"Spell Spin without a window, driven by a script read one command a line"};
    std::string dataDir;
    std::string store;
    std::string seed;
    std::string server;
    std::string script;
    bool verbose = false;
    cli.set_version_flag("--version", "spellspin-script " + std::string(spellspin::contracts::kVersion));
    cli.add_option("--data", dataDir, "folder of the settings store and the log (default: the store in $XDG_DATA_HOME/spellspin, "
                   "the log in $XDG_STATE_HOME/spellspin)");
    cli.add_option("--store", store, "settings file, or :memory: for a store that ends with the run");
    CLI::Option* seedOption =
        cli.add_option("--seed", seed, "seed of the shared random generator, so a run replays: decimal, 0 to 18446744073709551615")
            ->check(CLI::Validator(
                [](const std::string& text) {
                    // CLI11 takes an empty string from a validator as acceptance and other text as
                    // the error to show.
                    return spellspin::app::ParseSeed(text) ? std::string{}
                                                           : "needs a decimal number from 0 to 18446744073709551615, not " +
                                                                 spellspin::app::QuoteToken(text);
                },
                "SEED"));
    cli.add_option("--server", server, "base address of a real game server; without it a scripted server answers");
    cli.add_option("SCRIPT", script, "script file; standard input when absent");
    cli.add_flag("--verbose", verbose, "echo the game's log lines to standard error");
    // Returns from main on a parsing error, and also after --help or --version, so nothing below
    // runs in those cases.
    CLI11_PARSE(cli, argc, argv);

    const auto files = spellspin::app::UserFilesFor(dataDir, store);
    // The variant holds either an error text or the paths; once this test has passed, the std::get
    // calls below cannot throw.
    if (const auto* failed = std::get_if<std::string>(&files)) {
        std::cerr << "spellspin-script: " << *failed << '\n';
        return 2;
    }
    spellspin::app::DriverOptions options;
    options.storePath = std::get<spellspin::app::UserFiles>(files).storePath;
    options.logFile = std::get<spellspin::app::UserFiles>(files).logFile;
    // True only when --seed was given, so without it options.seed keeps its default. The validator
    // has already accepted the text by now.
    if (*seedOption) {
        options.seed = spellspin::app::ParseSeed(seed);
    }
    options.logToStderr = verbose;
    options.server = server;

    spellspin::app::ScriptFile file;
    // An empty name means standard input. Opening comes before the driver is built, so a missing
    // script ends the run without starting a game.
    if (auto failed = file.Open(script)) {
        std::cerr << "spellspin-script: " << *failed << '\n';
        return 2;
    }
    spellspin::app::ScriptDriver driver(options);
    return file.Run(driver, "spellspin-script");
}
