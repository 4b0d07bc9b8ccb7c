#include "server/config/options.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cstdlib>
#include <thread>

namespace spellspin::server {

std::string DefaultDatabasePath() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    std::string folder;
    if (dataHome != nullptr && dataHome[0] != '\0') {
        folder = dataHome;
    } else {
        folder = std::string(home != nullptr ? home : ".") + "/.local/share";
    }
    return folder + "/spellspin/server.sqlite3";
}

std::variant<Options, int> ParseOptions(int argc, char** argv) {
    Options options;
    options.threads = std::max(2u, std::thread::hardware_concurrency());
    CLI::App app{"spellspin-server: accounts, totals, online lists and the daily challenge of Spell Spin"};
    app.set_config("--config", "", "read options from an INI or TOML file (keys are the long option names)");

    app.add_option("--listen", options.listen, "address and port to listen on, e.g. 127.0.0.1:8080 or [::1]:8080")
        ->capture_default_str();
    app.add_option("--db", options.database, "database file (default: server.sqlite3 in the user's data folder)");
    app.add_option("--outbox", options.outbox, "folder for outgoing mail, one file a message (default: beside the database)");
    app.add_option("--public-url", options.publicUrl,
                   "address players reach the server at, for links in mail (default: http(s)://<listen>)");
    app.add_option("--secret-file", options.secretFile,
                   "file holding the daily challenge secret (default: generated and kept in the database)")
        ->check(CLI::ExistingFile);
    auto* certificate = app.add_option("--cert", options.certificateFile, "PEM certificate: serve HTTPS")
                            ->check(CLI::ExistingFile);
    auto* key = app.add_option("--key", options.keyFile, "PEM private key of --cert")->check(CLI::ExistingFile);
    certificate->needs(key);
    key->needs(certificate);
    app.add_option("--smtp", options.smtpUrl,
                   "send mail through this relay, e.g. smtp://relay.example:587 or smtps://user:password@host:465");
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
    app.add_option("--hash-memory-kib", options.hashMemoryKib, "argon2id memory per password hash, in KiB")
        ->capture_default_str()
        ->check(CLI::Range(8u, 4u * 1024 * 1024));
    app.add_option("--connection-timeout", options.connectionTimeout, "seconds an idle connection stays open")
        ->capture_default_str()
        ->check(CLI::Range(1u, 3600u));
    app.add_option("--per-ip-limit", options.perIpLimit, "open connections allowed from one address (0: no limit)")
        ->capture_default_str();
    app.add_option("--max-connections", options.maxConnections, "open connections in all")
        ->capture_default_str()
        ->check(CLI::Range(1u, 1000000u));
    app.add_flag("--reuse-port", options.reusePort,
                 "share the listening port with other spellspin-server processes on the same database");
    app.add_option("--trusted-proxy", options.trustedProxy,
                   "address of a TLS proxy in front; its X-Real-IP header names the client");
    app.add_flag("--access-log", options.accessLog, "log one line per request: method, path, status, time");

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return app.exit(error);
    }
    return options;
}

}  // namespace spellspin::server
