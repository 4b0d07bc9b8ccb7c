#include <iostream>
#include <string>

#include <CLI/CLI.hpp>

#include "app/script/driver_text.h"
#include "app/script/script_driver.h"
#include "app/script/script_file.h"
#include "platform/files/paths.h"

int main(int argc, char** argv) {
    CLI::App cli{"Spell Spin without a window, driven by a script read one command a line"};
    std::string dataDir = spellspin::platform::DefaultDataDir();
    std::string store;
    std::string seed;
    std::string server;
    std::string script;
    bool verbose = false;
    cli.add_option("--data", dataDir, "data folder (settings store and log)");
    cli.add_option("--store", store, "settings file, or :memory: for a store that ends with the run");
    CLI::Option* seedOption =
        cli.add_option("--seed", seed, "seed of the shared random generator, so a run replays: decimal, 0 to 18446744073709551615")
            ->check(CLI::Validator(
                [](const std::string& text) {
                    return spellspin::app::ParseSeed(text) ? std::string{}
                                                           : "needs a decimal number from 0 to 18446744073709551615, not " +
                                                                 spellspin::app::QuoteToken(text);
                },
                "SEED"));
    cli.add_option("--server", server, "base address of a real game server; without it a scripted server answers");
    cli.add_option("SCRIPT", script, "script file; standard input when absent");
    cli.add_flag("--verbose", verbose, "echo the game's log lines to standard error");
    CLI11_PARSE(cli, argc, argv);

    spellspin::app::DriverOptions options;
    options.storePath = store.empty() ? spellspin::platform::JoinPath(dataDir, "settings.sqlite3") : store;
    if (options.storePath != ":memory:") {
        options.logFile = spellspin::platform::JoinPath(dataDir, "spellspin.log");
    }
    if (*seedOption) {
        options.seed = spellspin::app::ParseSeed(seed);
    }
    options.logToStderr = verbose;
    options.server = server;

    spellspin::app::ScriptFile file;
    if (auto failed = file.Open(script)) {
        std::cerr << "spellspin-script: " << *failed << '\n';
        return 2;
    }
    spellspin::app::ScriptDriver driver(options);
    return file.Run(driver, "spellspin-script");
}
