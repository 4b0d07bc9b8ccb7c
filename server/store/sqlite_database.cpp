/*
 * Runs SQL on one SQLite connection and turns failures into DatabaseError, marked busy when a lock
 * was the cause. A writer passes two barriers in order: the gate shared within the process, then
 * SQLite's own write lock, for which the busy handler waits about a second. BeginWrite takes both,
 * and EndWrite gives up the gate only once the transaction is over. On a commit, the journal hook
 * reports the journal's length to that same gate.
 */
#include "server/store/sqlite_database.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <thread>

namespace spellspin::server {

namespace {

// Another process holds the write lock for a few milliseconds at a time;
// one that holds it longer makes the write "busy" after a second, so the
// player hears so well within two seconds instead of waiting it out.
constexpr auto kBusyTime = std::chrono::seconds(1);

// SQLite calls this while a lock is held elsewhere; attempts is 0 on the first call for that lock,
// which restarts the clock in busySince_. Returning 1 tries again, 0 lets the call fail as busy.
// Sleeps of at least 200 microseconds allow at most about 5000 tries in the second.
int WaitWhileBusy(void* since, int attempts) {
    auto& started = *static_cast<std::chrono::steady_clock::time_point*>(since);
    const auto now = std::chrono::steady_clock::now();
    if (attempts == 0) {
        started = now;
    } else if (now - started >= kBusyTime) {
        return 0;
    }
    std::this_thread::sleep_for(std::chrono::microseconds(200));
    return 1;
}

// Must run before the open, which passes no create flag. O_EXCL leaves an existing file as it is,
// mode included.
void CreatePrivateFile(const std::string& path) {
    const int fd = ::open(path.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0600);
    if (fd >= 0) {
        ::close(fd);
    } else if (errno != EEXIST) {
        throw DatabaseError("cannot create the database " + path);
    }
}

// SQLite passes the journal's whole length in pages, not just what this commit added. A result
// other than SQLITE_OK would surface as an error from a statement that did commit.
int NoteJournal(void* gate, sqlite3*, const char*, int frames) {
    static_cast<JournalGate*>(gate)->Written(frames);
    return SQLITE_OK;
}

// Extended codes keep the primary code in the low byte: SQLITE_BUSY_SNAPSHOT is 517, and 517 &
// 0xff is 5, SQLITE_BUSY.
bool IsBusy(int code) { return (code & 0xff) == SQLITE_BUSY || (code & 0xff) == SQLITE_LOCKED; }

class SqliteStatement final : public PreparedStatement {
public:
    explicit SqliteStatement(sqlite3_stmt* statement) : statement_(statement) {}
    ~SqliteStatement() override { sqlite3_finalize(statement_); }
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    void Bind(int index, std::int64_t value) override { Check(sqlite3_bind_int64(statement_, index, value)); }
    void Bind(int index, std::string_view text) override {
        // SQLITE_TRANSIENT makes SQLite copy the bytes, so the caller's view need not outlive this
        // call.
        Check(sqlite3_bind_text64(statement_, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
    }
    void BindBlob(int index, std::span<const unsigned char> bytes) override {
        Check(sqlite3_bind_blob64(statement_, index, bytes.data(), bytes.size(), SQLITE_TRANSIENT));
    }
    void BindNull(int index) override { Check(sqlite3_bind_null(statement_, index)); }

    bool Step() override {
        const int result = sqlite3_step(statement_);
        if (result == SQLITE_ROW) {
            return true;
        }
        if (result == SQLITE_DONE) {
            return false;
        }
        throw SqliteError(sqlite3_db_handle(statement_));
    }

    std::int64_t Int(int column) const override { return sqlite3_column_int64(statement_, column); }
    std::string Text(int column) const override {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
        // The size is asked for after the text, because fetching the text may convert the value
        // and change its length. NULL reads as an empty string; IsNull tells them apart.
        return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement_, column)))
                    : std::string();
    }
    std::vector<unsigned char> Blob(int column) const override {
        const auto* bytes = static_cast<const unsigned char*>(sqlite3_column_blob(statement_, column));
        const auto size = static_cast<std::size_t>(sqlite3_column_bytes(statement_, column));
        return bytes ? std::vector<unsigned char>(bytes, bytes + size) : std::vector<unsigned char>();
    }

    bool IsNull(int column) const override { return sqlite3_column_type(statement_, column) == SQLITE_NULL; }

    void Reset() override {
        sqlite3_reset(statement_);
        sqlite3_clear_bindings(statement_);
    }

private:
    void Check(int result) const {
        if (result != SQLITE_OK) {
            throw SqliteError(sqlite3_db_handle(statement_));
        }
    }

    sqlite3_stmt* statement_;
};

}  // namespace

// Call it before anything else uses the connection, which remembers only its latest error.
DatabaseError SqliteError(sqlite3* db) {
    return DatabaseError(sqlite3_errmsg(db), IsBusy(sqlite3_extended_errcode(db)));
}

SqliteDatabase::SqliteDatabase(const std::string& path, JournalGate& writeGate) : writeGate_(writeGate) {
    CreatePrivateFile(path);
    const int result = sqlite3_open_v2(path.c_str(), &db_,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_EXRESCODE,
                                       nullptr);
    if (result != SQLITE_OK) {
        // A failed open can still hand back a connection, closed here because the destructor does
        // not run when a constructor throws.
        const std::string message = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(result);
        sqlite3_close_v2(db_);
        db_ = nullptr;
        throw DatabaseError("cannot open the database " + path + ": " + message);
    }
    sqlite3_busy_handler(db_, &WaitWhileBusy, &busySince_);
    // Commits append to the journal without an fsync; the pool's checkpoints
    // make them durable (see ConnectionPool), so a commit never waits for one.
    Run("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA foreign_keys = ON; "
        "PRAGMA wal_autocheckpoint = 0; PRAGMA journal_size_limit = 67108864;");
    // After the pragmas: SQLite's automatic checkpoint is a hook of this kind
    // too, and setting it, even to none, replaces the hook.
    sqlite3_wal_hook(db_, &NoteJournal, &writeGate_);
}

SqliteDatabase::~SqliteDatabase() {
    // Statements go first, since sqlite3_close_v2 keeps the connection alive until the last one is
    // finalized.
    ForgetStatements();
    sqlite3_close_v2(db_);
}

std::unique_ptr<PreparedStatement> SqliteDatabase::PrepareNew(std::string_view sql) {
    sqlite3_stmt* raw = nullptr;
    const int result =
        sqlite3_prepare_v3(db_, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
    if (result != SQLITE_OK) {
        throw SqliteError(db_);
    }
    return std::make_unique<SqliteStatement>(raw);
}

void SqliteDatabase::Run(std::string_view script) {
    while (!script.empty()) {
        sqlite3_stmt* raw = nullptr;
        const char* tail = nullptr;
        const int result =
            sqlite3_prepare_v2(db_, script.data(), static_cast<int>(script.size()), &raw, &tail);
        if (result != SQLITE_OK) {
            throw SqliteError(db_);
        }
        script.remove_prefix(static_cast<std::size_t>(tail - script.data()));
        if (raw == nullptr) {
            continue;  // only white space or a comment was left
        }
        // Owns the raw statement, so it is finalized even when a step throws.
        SqliteStatement statement(raw);
        while (statement.Step()) {
        }
    }
}

void SqliteDatabase::BeginWrite() {
    // Held locally until BEGIN IMMEDIATE succeeds, so a throw there lets the next writer in.
    std::unique_lock gate(writeGate_);
    Prepare("BEGIN IMMEDIATE").Run();
    gate_ = std::move(gate);
}

void SqliteDatabase::EndWrite(bool commit) {
    if (commit) {
        Prepare("COMMIT").Run();  // on failure the transaction stays open for the rollback
        gate_ = {};
        return;
    }
    // Moved to a local so the gate opens on leaving, even if ROLLBACK throws.
    const std::unique_lock gate = std::move(gate_);
    // Some errors, such as a full disk, can make SQLite roll back by itself, and ROLLBACK fails
    // with no transaction open.
    if (InTransaction()) {
        Prepare("ROLLBACK").Run();
    }
}

// A new file reads as version 0.
int SqliteDatabase::StoredSchemaVersion() {
    auto statement = Prepare("PRAGMA user_version");
    return statement.Step() ? static_cast<int>(statement.Int(0)) : 0;
}

void SqliteDatabase::StoreSchemaVersion(int version) {
    // PRAGMA takes no bound values; the number comes from this program.
    Run("PRAGMA user_version = " + std::to_string(version));
}

}  // namespace spellspin::server
