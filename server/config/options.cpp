/*
 * Turns the command line, and the configuration file it may name, into server options, migration
 * options or an exit status. The raw arguments are searched for passwords first, because after
 * parsing a value no longer shows whether it came from the command line or from the file. CLI11
 * then writes straight into two local structs, whose initial values are the defaults. Ranges and
 * file checks are applied during parsing, so the server can rely on them for values that were
 * given.
 */
#include "server/config/options.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string_view>
#include <thread>

#include "contracts/base_dirs.h"
#include "contracts/version.h"
#include "server/mail/smtp_mailer.h"
#include "server/store/postgres_database.h"

namespace spellspin::server {

namespace {

// The value of option `name` at argv[i] ("--name VALUE" or "--name=VALUE").
std::optional<std::string> ValueOf(std::string_view name, int argc, char** argv, int i) {
    // For the name --db, both "--db=x" and "--db" followed by "x" give "x". An argument such as
    // --dbx gives nothing, because what is left after the name is neither empty nor begins with an
    // equals sign.
    const std::string_view argument = argv[i];
    if (!argument.starts_with(name)) {
        return std::nullopt;
    }
    const std::string_view rest = argument.substr(name.size());
    // An option that comes last without a value falls through to nothing here, and the parser
    // reports it later.
    if (rest.empty() && i + 1 < argc) {
        return std::string(argv[i + 1]);
    }
    if (rest.starts_with('=')) {
        return std::string(rest.substr(1));
    }
    return std::nullopt;
}

// Every user of the machine can read a process's command line, so a database
// or relay password may come from the configuration file (or PGPASSFILE) only.
// The option that carried one, or nothing.
std::optional<std::string> PasswordOnCommandLine(int argc, char** argv) {
    // The search starts at 1 because argv[0] is the program's name. It knows nothing of
    // subcommands, so --to is looked for whether or not migrate was given.
    for (int i = 1; i < argc; ++i) {
        for (const char* name : {"--db", "--to"}) {
            const auto value = ValueOf(name, argc, argv, i);
            // An SQLite path or a URI without a password passes; only a PostgreSQL URI that
            // carries one is reported.
            if (value && IsPostgresUri(*value) && UriHasPassword(*value)) {
                return name;
            }
        }
        const auto relay = ValueOf("--smtp", argc, argv, i);
        if (relay && RelayUrlHasPassword(*relay)) {
            return "--smtp";
        }
    }
    return std::nullopt;
}

}  // namespace

// Only names the file and creates nothing; DatabaseLocation makes the folder when serving starts.
// A caller has to handle the empty result, as DefaultFileOrFail does.
std::string DefaultDatabasePath() {
    const auto folder = contracts::XdgFolder("XDG_DATA_HOME", ".local/share", "spellspin");
    return folder ? *folder + "/server.sqlite3" : std::string{};
}

std::variant<Options, MigrateOptions, int> ParseOptions(int argc, char** argv) {
    // This must stay ahead of the parser, which merges both sources into the same fields.
    if (const auto option = PasswordOnCommandLine(argc, argv)) {
        if (*option == "--smtp") {
            std::cerr << "spellspin-server: error: a relay password on the command line (--smtp) can be read by "
                         "every user of the machine; put the URL in the configuration file (--config)\n";
        } else {
            std::cerr << "spellspin-server: error: a database password on the command line (" << *option
                      << ") can be read by every user of the machine; put the URI in the configuration file "
                         "(--config) or the password in PGPASSFILE\n";
        }
        return 2;
    }
    // The parser keeps references to the fields of both structs, so they have to live until
    // parsing is over.
    Options options;
    MigrateOptions migrate;
    // hardware_concurrency may return 0 when the number is unknown; the lower bound turns that,
    // and a single processor, into 2 threads.
    options.threads = std::max(2u, std::thread::hardware_concurrency());
    CLI::App app{"spellspin-server: accounts, totals, online lists and the daily challenge of Spell Spin"};
    app.set_version_flag("--version", "spellspin-server " + std::string(contracts::kVersion));
    // The default file name is empty, so no configuration file is read unless --config names one.
    app.set_config("--config", "", "read options from an INI or TOML file (keys are the long option names)");

    app.add_option("--listen", options.listen, "address and port to listen on, e.g. 127.0.0.1:8080 or [::1]:8080")
        ->capture_default_str();
    app.add_option("--db", options.database,
                   "SQLite database file, or a postgresql:// URI (default: server.sqlite3 in the user's data folder)");
    app.add_option("--outbox", options.outbox, "folder for outgoing mail, one file a message (default: beside the database)");
    app.add_option("--public-url", options.publicUrl,
                   "address players reach the server at, for links in mail (default: http(s)://<listen>)");
    // The check only proves that the file exists while parsing. It is read later by ReadWholeFile,
    // which still has to handle a failure.
    app.add_option("--secret-file", options.secretFile,
                   "file holding the daily challenge secret (default: generated and kept in the database)")
        ->check(CLI::ExistingFile);
    auto* certificate = app.add_option("--cert", options.certificateFile, "PEM certificate: serve HTTPS")
                            ->check(CLI::ExistingFile);
    auto* key = app.add_option("--key", options.keyFile, "PEM private key of --cert")->check(CLI::ExistingFile);
    // Each option requires the other, so giving one alone is a parse error. HttpSettingsFrom
    // depends on this when it reads the key without a test.
    certificate->needs(key);
    key->needs(certificate);
    app.add_option("--smtp", options.smtpUrl,
                   "send mail through this relay, e.g. smtp://relay.example:587 (a password only in --config)");
    app.add_option("--mail-from", options.mailFrom, "sender address of the server's mail")->capture_default_str();
    app.add_option("--threads", options.threads, "request threads (default: the number of processors)")
        ->check(CLI::Range(1u, 256u));
    app.add_option("--hash-threads", options.hashThreads, "threads hashing passwords")
        ->capture_default_str()
        ->check(CLI::Range(1u, 64u));
    app.add_option("--hash-queue", options.hashQueue, "password checks that may wait before the server says busy")
        ->capture_default_str()
        ->check(CLI::Range(1u, 10000u));
    app.add_option("--hash-passes", options.hashPasses, "argon2id passes per password hash")
        ->capture_default_str()
        ->check(CLI::Range(1ull, 100ull));
    // The lower bound of 8 KiB is the least memory argon2 works with; the upper one is 4 GiB.
    app.add_option("--hash-memory-kib", options.hashMemoryKib, "argon2id memory per password hash, in KiB")
        ->capture_default_str()
        ->check(CLI::Range(8u, 4u * 1024 * 1024));
    app.add_option("--connection-timeout", options.connectionTimeout, "seconds an idle connection stays open")
        ->capture_default_str()
        ->check(CLI::Range(1u, 3600u));
    app.add_option("--request-timeout", options.requestTimeout,
                   "seconds a request may take to arrive whole, however slowly it trickles in")
        ->capture_default_str()
        ->check(CLI::Range(1u, 3600u));
    // Has no range check because 0 is a valid choice here and switches the limit off.
    app.add_option("--per-ip-limit", options.perIpLimit, "open connections allowed from one address (0: no limit)")
        ->capture_default_str();
    // Zero is refused, which leaves 0 in the options to mean "not given". A number within this
    // range can still be lowered by ConnectionLimit to what the open-file limit allows.
    app.add_option("--max-connections", options.maxConnections,
                   "open connections in all (default: as many as the open-file limit leaves room for, at most 32768)")
        ->check(CLI::Range(1u, 1000000u));
    app.add_flag("--reuse-port", options.reusePort,
                 "share the listening port with other spellspin-server processes on the same database");
    app.add_option("--trusted-proxy", options.trustedProxy,
                   "address of a TLS proxy in front; its X-Real-IP header names the client");
    app.add_flag("--access-log", options.accessLog, "log one line per request: method, path, status, time");
    app.add_option("--web", options.webFolder, "serve the browser build in this folder (make web: build/web/site) at /play/")
        ->check(CLI::ExistingDirectory);

    // The subcommand is optional: without it the program serves. Its required options are demanded
    // only when migrate is actually used.
    auto* copy = app.add_subcommand("migrate", "copy an SQLite database into an empty PostgreSQL database");
    copy->add_option("--from", migrate.from, "the SQLite file")->required()->check(CLI::ExistingFile);
    copy->add_option("--to", migrate.to, "the postgresql:// URI (a password only in --config or PGPASSFILE)")
        ->required()
        ->check([](const std::string& uri) {
            // CLI11 takes an empty string from a check as acceptance and any other text as the
            // error to show.
            return IsPostgresUri(uri) ? std::string() : std::string("--to wants a postgresql:// URI");
        });

    try {
        // CLI11 also throws for --help and --version. Its exit function prints the fitting text
        // and returns 0 for those two, and a nonzero status for real errors.
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return app.exit(error);
    }
    if (copy->parsed()) {
        return migrate;
    }
    return options;
}

}  // namespace spellspin::server
