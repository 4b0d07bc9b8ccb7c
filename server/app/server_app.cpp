/*
 * Builds the server from parsed options, runs it until a stop signal arrives and then takes it
 * down in a fixed order. Serve keeps the long-lived parts as local objects, so each is declared
 * after the ones it refers to and destruction runs the other way round. The helpers before it
 * settle what the options leave open: where the database, outbox and mail spool lie, how many
 * connections fit, and which address goes into links. A failure in any of them is thrown and ends
 * in RunServer as one logged line and an exit status.
 */
#include "server/app/server_app.h"

#include <curl/curl.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>

#include "server/app/open_files.h"
#include "server/app/stop_signals.h"
#include "server/crypto/password_hasher.h"
#include "server/crypto/sodium.h"
#include "server/daily/daily_secret.h"
#include "server/http/http_server.h"
#include "server/mail/outbox_mailer.h"
#include "server/mail/smtp_mailer.h"
#include "server/protocol/game_paths.h"
#include "server/protocol/router.h"
#include "server/store/connection_pool.h"
#include "server/store/postgres_database.h"
#include "server/store/write_queue.h"
#include "server/web/static_site.h"
#include "server/work/bounded_pool.h"

namespace spellspin::server {

namespace {

// Writes waiting for the writer beyond this are answered "busy".
constexpr std::size_t kMaxQueuedWrites = 4096;

// The word in `what` serves the error message only. An empty file is no error here and gives an
// empty string, so a caller that needs content must check for it.
std::string ReadWholeFile(const std::string& path, const char* what) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error(std::string("cannot read the ") + what + " " + path);
    }
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A default file under HOME, or the error saying which option to give
// without one: the server never falls back on the folder it started in.
std::string DefaultFileOrFail(const std::string& path, const char* option) {
    if (path.empty()) {
        throw std::runtime_error(std::string("HOME is not set (or not an absolute path), so there is no default "
                                             "data folder; give ") +
                                 option);
    }
    return path;
}

// The SQLite file's folder is made when missing; a PostgreSQL URI is used as it is.
std::string DatabaseLocation(const Options& options) {
    const std::string path =
        options.database.empty() ? DefaultFileOrFail(DefaultDatabasePath(), "--db") : options.database;
    // This test has to come before the path handling below: a URI taken for a file path would have
    // folders created after its parts.
    if (IsPostgresUri(path)) {
        return path;
    }
    const auto folder = std::filesystem::path(path).parent_path();
    // A bare file name such as game.db has an empty parent path, and there is nothing to create
    // for it. Only a folder made here is closed to other users; one that already exists keeps the
    // permissions it has.
    if (!folder.empty() && !std::filesystem::exists(folder)) {
        std::filesystem::create_directories(folder);
        ::chmod(folder.c_str(), 0700);
    }
    return path;
}

// With the database at /srv/a/game.db the outbox is /srv/a/outbox, and with a bare game.db it is
// the relative path outbox. A PostgreSQL URI has no folder to sit beside, so the default data
// folder takes its place, and without HOME the error asks for --outbox.
std::string OutboxPath(const Options& options, const std::string& database) {
    if (!options.outbox.empty()) {
        return options.outbox;
    }
    const auto folder =
        std::filesystem::path(IsPostgresUri(database) ? DefaultFileOrFail(DefaultDatabasePath(), "--outbox") : database)
            .parent_path();
    return (folder.empty() ? std::filesystem::path("outbox") : folder / "outbox").string();
}

// Needs a server that is already listening, since the default address is put together from the
// port the server reports. An address given by the operator is used instead, but must carry its
// scheme.
std::string PublicUrl(const Options& options, const ListenAddress& address, const HttpServer& server) {
    std::string url = options.publicUrl;
    if (url.empty()) {
        url = std::string(server.tls() ? "https://" : "http://") + UrlAuthority(address, server.port());
    }
    if (!url.starts_with("http://") && !url.starts_with("https://")) {
        throw std::runtime_error("--public-url must start with http:// or https://");
    }
    while (url.ends_with('/')) {
        url.pop_back();
    }
    return url;
}

// The relay URL alone decides between the two mailers. The spool follows the outbox setting: with
// the outbox at /srv/a/outbox, unsent relay mail waits in /srv/a/mail-spool.
std::unique_ptr<Mailer> MakeMailer(const Options& options, const std::string& database, Logger& log) {
    if (!options.smtpUrl.empty()) {
        // Mail the relay has not taken yet waits beside the outbox.
        const auto outbox = std::filesystem::path(OutboxPath(options, database));
        return std::make_unique<SmtpMailer>(options.smtpUrl, options.mailFrom,
                                            (outbox.parent_path() / "mail-spool").string(), log);
    }
    return std::make_unique<OutboxMailer>(OutboxPath(options, database), options.mailFrom, log);
}

// As many connections as the open-file limit, raised as far as the system
// allows, leaves room for; fewer when the operator asks for fewer.
unsigned ConnectionLimit(const Options& options, Logger& log) {
    const std::size_t files = RaiseOpenFileLimit();
    const unsigned fit = ConnectionsWithin(files, options.threads);
    // Zero means the operator gave no number; the option's range check refuses an explicit 0.
    if (options.maxConnections == 0) {
        return fit;
    }
    // If 900 connections fit, a request for 2000 is logged and cut to 900, while a request for 500
    // is kept as it is.
    if (options.maxConnections > fit) {
        log.Warn("--max-connections " + std::to_string(options.maxConnections) + " is more than the open-file limit (" +
                 std::to_string(files) + ") leaves room for; at most " + std::to_string(fit) + " are kept open");
        return fit;
    }
    return options.maxConnections;
}

HttpSettings HttpSettingsFrom(const Options& options, const ListenAddress& address, Logger& log) {
    HttpSettings settings;
    settings.address = address;
    settings.threads = options.threads;
    settings.connectionTimeoutSeconds = options.connectionTimeout;
    settings.requestTimeoutSeconds = options.requestTimeout;
    settings.perIpConnectionLimit = options.perIpLimit;
    // This also raises the open-file limit of the whole process, so it is more than a calculation.
    settings.connectionLimit = ConnectionLimit(options, log);
    settings.reusePort = options.reusePort;
    settings.trustedProxy = options.trustedProxy;
    settings.accessLog = options.accessLog;
    // The key file needs no test of its own, because ParseOptions accepts --cert and --key only
    // together. Both settings stay empty for plain HTTP.
    if (!options.certificateFile.empty()) {
        settings.certificatePem = ReadWholeFile(options.certificateFile, "certificate");
        settings.keyPem = ReadWholeFile(options.keyFile, "private key");
    }
    return settings;
}

// Ties libcurl's global set-up to a scope, so that the clean-up also runs when a later step
// throws. It can't be copied, as each copy would clean up once more.
class CurlLibrary {
public:
    CurlLibrary() {
        if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
            throw std::runtime_error("libcurl could not start");
        }
    }
    ~CurlLibrary() { curl_global_cleanup(); }
    CurlLibrary(const CurlLibrary&) = delete;
    CurlLibrary& operator=(const CurlLibrary&) = delete;
};

// Returns 2 for an unusable listening address and 0 after an orderly stop; other failures leave as
// exceptions. Reordering the declarations changes what is still alive while the others are
// destroyed.
int Serve(const Options& options, Logger& log) {
    const auto address = ParseListenAddress(options.listen);
    if (!address) {
        log.Error("--listen wants a numeric address and a port, such as 127.0.0.1:8080 or [::1]:8080");
        return 2;
    }
    RequireSodium();
    // Declared before the mailer so that libcurl is still set up when the mailer is destroyed.
    const CurlLibrary curl;
    const std::string database = DatabaseLocation(options);
    LogThrottle counted(log);
    ConnectionPool pool(database, &log);
    // The pool must exist by now, because without a secret file the key is read through this
    // thread's database connection.
    const DailyGame daily(options.secretFile.empty()
                              ? DailyKeyFromDatabase(pool.ForThisThread())
                              : DailyKeyFromSecret(ReadWholeFile(options.secretFile, "secret file")));
    // The memory option is in KiB and the hasher wants bytes. It is widened before multiplying,
    // since the largest allowed value, 4194304 KiB, makes 2^32 bytes, one more than a 32-bit
    // unsigned can hold.
    const PasswordHasher hasher(HashCost{options.hashPasses, std::size_t{options.hashMemoryKib} * 1024});
    BoundedPool hashPool(options.hashThreads, options.hashQueue);
    WriteQueue writes(pool, kMaxQueuedWrites, counted);
    const auto mailer = MakeMailer(options, database, log);

    Services services{pool, writes, hasher, hashPool, *mailer, daily, log, {}, AccountRules{}};
    Router router(counted);
    AddGamePaths(router, services);
    // Stays empty without a web folder. It is declared before the server because the handler below
    // refers to it, and to the router, by reference.
    std::optional<StaticSite> site;
    if (!options.webFolder.empty()) {
        site.emplace(options.webFolder, !options.certificateFile.empty());
        log.Info("serving the browser build at /play/: " + std::to_string(site->fileCount()) + " files");
    }
    HttpServer server(HttpSettingsFrom(options, *address, log),
                      [&router, &site](const Request& r) -> Outcome {
                          // The browser build is asked first, and the router gets only the paths
                          // it does not own.
                          if (site && site->Owns(r.path)) {
                              return site->Serve(r);
                          }
                          return router.Handle(r);
                      },
                      log, counted);
    server.Listen();
    // Set after Listen, when the port is known, and before Start, so that the address is in place
    // when serving begins.
    services.publicUrl = PublicUrl(options, *address, server);
    server.Start();
    log.Info("listening on " + std::string(server.tls() ? "https://" : "http://") +
             UrlAuthority(*address, server.port()));

    WaitForStopSignal();
    log.Info("stopping");
    // New connections are shut out first, then the two places where requests wait are emptied. The
    // server stops last, so that the requests resumed on the way can still be answered.
    server.StopAccepting();
    hashPool.Stop();  // resumes every request still waiting on a hash
    writes.Stop();    // and every one waiting on a write
    server.Stop();
    return 0;
}

}  // namespace

// By the time an error is logged here, the parts Serve had already built have been destroyed in
// reverse order.
int RunServer(const Options& options, Logger& log) {
    try {
        return Serve(options, log);
    } catch (const std::exception& error) {
        log.Error(error.what());
        return 1;
    }
}

}  // namespace spellspin::server
