#include "platform/store/sqlite_store.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <limits>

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

enum class FileState { Healthy, Damaged, Unusable };

// Damage is what SQLite reports as a file that is not, or no longer, a
// database; anything else (a lock held too long, a full disk) leaves the file
// alone, so a healthy store is never set aside.
FileState Classify(int code) {
    const int primary = code & 0xff;
    if (primary == SQLITE_OK) {
        return FileState::Healthy;
    }
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT ? FileState::Damaged : FileState::Unusable;
}

int Exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }

// Sets the file up for durable writes and checks it is whole.
FileState Configure(sqlite3* db) {
    sqlite3_busy_timeout(db, 2000);
    for (const char* pragma : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=FULL"}) {
        if (FileState state = Classify(Exec(db, pragma)); state != FileState::Healthy) {
            return state;
        }
    }
    sqlite3_stmt* check = nullptr;
    if (FileState state = Classify(sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &check, nullptr));
        state != FileState::Healthy) {
        return state;
    }
    const int step = sqlite3_step(check);
    const bool whole = step == SQLITE_ROW &&
                       std::string_view(reinterpret_cast<const char*>(sqlite3_column_text(check, 0))) == "ok";
    sqlite3_finalize(check);
    if (step != SQLITE_ROW) {
        return Classify(step);
    }
    if (!whole) {
        return FileState::Damaged;
    }
    return Classify(Exec(db, kSchema));
}

struct Opened {
    sqlite3* db = nullptr;
    FileState state = FileState::Unusable;
};

Opened OpenConfigured(const std::string& path) {
    sqlite3* db = nullptr;
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX;
    const int code = sqlite3_open_v2(path.c_str(), &db, flags, nullptr);
    const FileState state = code == SQLITE_OK ? Configure(db) : Classify(code);
    if (state != FileState::Healthy) {
        sqlite3_close(db);
        return {nullptr, state};
    }
    return {db, state};
}

// Keeps the damaged file and its log under a name no other copy has, so
// nothing of it is lost and it can be looked at later.
bool MoveAside(const std::string& path, Log& log) {
    const auto stamp = std::chrono::duration_cast<std::chrono::seconds>(
                           std::chrono::system_clock::now().time_since_epoch())
                           .count();
    std::string aside = path + ".damaged-" + std::to_string(stamp);
    for (int n = 2; std::filesystem::exists(aside) && n < 1000; ++n) {
        aside = path + ".damaged-" + std::to_string(stamp) + "-" + std::to_string(n);
    }
    std::error_code ec;
    std::filesystem::rename(path, aside, ec);
    if (ec) {
        log.Error("the settings file " + path + " is damaged and cannot be moved aside: " + ec.message());
        return false;
    }
    std::filesystem::rename(path + "-wal", aside + "-wal", ec);
    std::filesystem::remove(path + "-shm", ec);
    log.Error("the settings file " + path + " is damaged; it was moved to " + aside +
              " and the game starts with default settings");
    return true;
}

}  // namespace

std::unique_ptr<SqliteStore> SqliteStore::Open(const std::string& path, Log& log) {
    if (!PrepareFile(path, log)) {
        return nullptr;
    }
    Opened opened = OpenConfigured(path);
    if (opened.state == FileState::Damaged && MoveAside(path, log) && PrepareFile(path, log)) {
        opened = OpenConfigured(path);
    }
    if (opened.db == nullptr) {
        log.Error("cannot use the settings database at " + path);
        return nullptr;
    }
    auto store = std::make_unique<SqliteStore>(Key{}, opened.db, path, log);
    if (!store->Prepare()) {
        log.Error("cannot prepare the settings statements: " + std::string(sqlite3_errmsg(opened.db)));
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
// An empty view may carry a null pointer, which SQLite would bind as NULL.
void BindText(sqlite3_stmt* stmt, int index, std::string_view text) {
    sqlite3_bind_text(stmt, index, text.empty() ? "" : text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

void BindKey(sqlite3_stmt* stmt, std::string_view key) { BindText(stmt, 1, key); }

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
    // SQLite holds 64-bit integers; a wider one left by another program or a
    // hand edit is no setting of ours, and cutting it down could turn a
    // 4294967297 into a 1 that means something.
    const sqlite3_int64 value = sqlite3_column_int64(select_, 0);
    if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max()) {
        return 0;
    }
    return static_cast<int32_t>(value);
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
    BindText(upsert_, 2, value);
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
