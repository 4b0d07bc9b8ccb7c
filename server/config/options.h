#pragma once

#include <string>
#include <variant>

namespace spellspin::server {

// Everything the operator can set, from the command line or a --config file.
struct Options {
    std::string listen = "127.0.0.1:8080";
    std::string database;   // an SQLite file or a postgresql:// URI; empty: server.sqlite3 in the user's data folder
    std::string outbox;     // empty: "outbox" beside the database
    std::string publicUrl;  // empty: the listening address
    std::string secretFile;
    std::string certificateFile;
    std::string keyFile;
    std::string smtpUrl;  // empty: mail goes to the outbox
    std::string mailFrom = "spellspin@localhost";
    unsigned threads = 2;
    unsigned hashThreads = 2;
    unsigned hashQueue = 32;
    unsigned long long hashPasses = 2;
    unsigned hashMemoryKib = 32 * 1024;
    unsigned connectionTimeout = 15;
    unsigned requestTimeout = 10;
    unsigned perIpLimit = 32;
    unsigned maxConnections = 0;  // 0: as many as the open-file limit leaves room for
    bool reusePort = false;
    std::string trustedProxy;
    bool accessLog = false;
    std::string webFolder;  // the browser build, served at /play/; empty: none
};

// `spellspin-server migrate --from FILE --to URI`: copies an SQLite database
// into an empty PostgreSQL one.
struct MigrateOptions {
    std::string from;
    std::string to;
};

// The options of serving or of migrating, or the exit status to end with at
// once (after --help, or after an error that has been explained on standard
// error).
std::variant<Options, MigrateOptions, int> ParseOptions(int argc, char** argv);

// server.sqlite3 in $XDG_DATA_HOME/spellspin, else ~/.local/share/spellspin;
// empty without HOME. A relative XDG_DATA_HOME is ignored.
std::string DefaultDatabasePath();

}  // namespace spellspin::server
