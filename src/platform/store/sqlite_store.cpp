#include "platform/store/sqlite_store.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>

#include "platform/log/log.h"
#include "platform/store/memory_store.h"

namespace spellspin::platform {

namespace {

constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID";

// The file and its companions are created readable by the user alone.
bool PrepareFile(const std::string& path, Log& log) {
    std::error_code ec;
    const auto parent = std::filesystem::path(path).parent_path();
    if (!parent.empty()) {
        std::filesystem::create_directories(parent, ec);
        if (ec) {
            log.Error("cannot create the data folder " + parent.string() + ": " + ec.message());
            return false;
        }
    }
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        log.Error("cannot open the settings file " + path);
        return false;
    }
    ::fchmod(fd, 0600);
    ::close(fd);
    return true;
}

bool Exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

// True when the file is a healthy settings database, set up for durable writes.
bool Configure(sqlite3* db) {
    sqlite3_busy_timeout(db, 2000);
    if (!Exec(db, "PRAGMA journal_mode=WAL") || !Exec(db, "PRAGMA synchronous=FULL")) {
        return false;
    }
    sqlite3_stmt* check = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &check, nullptr) != SQLITE_OK) {
        return false;
    }
    bool healthy = sqlite3_step(check) == SQLITE_ROW &&
                   std::string_view(reinterpret_cast<const char*>(sqlite3_column_text(check, 0))) == "ok";
    sqlite3_finalize(check);
    return healthy && Exec(db, kSchema);
}

sqlite3* OpenConfigured(const std::string& path) {
    sqlite3* db = nullptr;
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX;
    if (sqlite3_open_v2(path.c_str(), &db, flags, nullptr) != SQLITE_OK || !Configure(db)) {
        sqlite3_close(db);
        return nullptr;
    }
    return db;
}

void MoveAside(const std::string& path, Log& log) {
    const auto stamp = std::chrono::duration_cast<std::chrono::seconds>(
                           std::chrono::system_clock::now().time_since_epoch())
                           .count();
    const std::string aside = path + ".damaged-" + std::to_string(stamp);
    std::error_code ec;
    std::filesystem::rename(path, aside, ec);
    for (const char* suffix : {"-wal", "-shm"}) {
        std::filesystem::remove(path + suffix, ec);
    }
    log.Error("the settings file " + path + " is damaged; it was moved to " + aside +
              " and the game starts with default settings");
}

}  // namespace

std::unique_ptr<SqliteStore> SqliteStore::Open(const std::string& path, Log& log) {
    if (!PrepareFile(path, log)) {
        return nullptr;
    }
    sqlite3* db = OpenConfigured(path);
    if (db == nullptr) {
        MoveAside(path, log);
        if (!PrepareFile(path, log) || (db = OpenConfigured(path)) == nullptr) {
            log.Error("cannot create a settings database at " + path);
            return nullptr;
        }
    }
    auto store = std::make_unique<SqliteStore>(Key{}, db, path, log);
    if (!store->Prepare()) {
        log.Error("cannot prepare the settings statements: " + std::string(sqlite3_errmsg(db)));
        return nullptr;
    }
    return store;
}

SqliteStore::SqliteStore(Key, sqlite3* db, std::string path, Log& log) : db_(db), path_(std::move(path)), log_(log) {}

SqliteStore::~SqliteStore() {
    sqlite3_finalize(select_);
    sqlite3_finalize(upsert_);
    sqlite3_finalize(delete_);
    sqlite3_close(db_);
}

bool SqliteStore::Prepare() {
    return sqlite3_prepare_v2(db_, "SELECT value FROM settings WHERE key = ?1", -1, &select_, nullptr) == SQLITE_OK &&
           sqlite3_prepare_v2(db_,
                              "INSERT INTO settings (key, value) VALUES (?1, ?2) "
                              "ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                              -1, &upsert_, nullptr) == SQLITE_OK &&
           sqlite3_prepare_v2(db_, "DELETE FROM settings WHERE key = ?1", -1, &delete_, nullptr) == SQLITE_OK;
}

namespace {
void BindKey(sqlite3_stmt* stmt, std::string_view key) {
    sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
}

// Resets the statement whatever happens, so it is ready for the next use.
struct StatementReset {
    sqlite3_stmt* stmt;
    ~StatementReset() {
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
    }
};
}  // namespace

int32_t SqliteStore::GetInt(std::string_view key) const {
    StatementReset reset{select_};
    BindKey(select_, key);
    if (sqlite3_step(select_) != SQLITE_ROW || sqlite3_column_type(select_, 0) != SQLITE_INTEGER) {
        return 0;
    }
    return static_cast<int32_t>(sqlite3_column_int64(select_, 0));
}

std::string SqliteStore::GetText(std::string_view key) const {
    StatementReset reset{select_};
    BindKey(select_, key);
    if (sqlite3_step(select_) != SQLITE_ROW || sqlite3_column_type(select_, 0) != SQLITE_TEXT) {
        return {};
    }
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select_, 0));
    return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(select_, 0)));
}

bool SqliteStore::Has(std::string_view key) const {
    StatementReset reset{select_};
    BindKey(select_, key);
    return sqlite3_step(select_) == SQLITE_ROW;
}

void SqliteStore::Step(sqlite3_stmt* stmt, std::string_view action, std::string_view key) {
    StatementReset reset{stmt};
    if (sqlite3_step(stmt) != SQLITE_DONE) {
        log_.Error("settings store: cannot " + std::string(action) + " \"" + std::string(key) +
                   "\": " + sqlite3_errmsg(db_));
    }
}

void SqliteStore::SetInt(std::string_view key, int32_t value) {
    BindKey(upsert_, key);
    sqlite3_bind_int64(upsert_, 2, value);
    Step(upsert_, "write", key);
}

void SqliteStore::SetText(std::string_view key, std::string_view value) {
    BindKey(upsert_, key);
    sqlite3_bind_text(upsert_, 2, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
    Step(upsert_, "write", key);
}

void SqliteStore::Delete(std::string_view key) {
    BindKey(delete_, key);
    Step(delete_, "delete", key);
}

void SqliteStore::Save() {
    // Every write is already committed; folding the log back into the main
    // file leaves one self-contained file behind at an orderly quit.
    if (sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr) != SQLITE_OK) {
        log_.Warn("settings store: checkpoint failed: " + std::string(sqlite3_errmsg(db_)));
    }
}

std::unique_ptr<SettingsStore> OpenSettingsStore(const std::string& path, Log& log) {
    if (path == ":memory:") {
        return std::make_unique<MemoryStore>();
    }
    if (auto store = SqliteStore::Open(path, log)) {
        return store;
    }
    log.Error("settings will not be kept after this run");
    return std::make_unique<MemoryStore>();
}

}  // namespace spellspin::platform
