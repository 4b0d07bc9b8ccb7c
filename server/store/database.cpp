#include "server/store/database.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <thread>

namespace spellspin::server {

namespace {

constexpr int kBusyRetries = 25'000;  // 200 µs each: five seconds in all

int WaitWhileBusy(void*, int attempts) {
    if (attempts >= kBusyRetries) {
        return 0;
    }
    std::this_thread::sleep_for(std::chrono::microseconds(200));
    return 1;
}

void CreatePrivateFile(const std::string& path) {
    const int fd = ::open(path.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0600);
    if (fd >= 0) {
        ::close(fd);
    } else if (errno != EEXIST) {
        throw DatabaseError("cannot create the database " + path, SQLITE_CANTOPEN);
    }
}

}  // namespace

Statement::~Statement() {
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
}

void Statement::Check(int result) const {
    if (result != SQLITE_OK) {
        sqlite3* db = sqlite3_db_handle(statement_);
        throw DatabaseError(sqlite3_errmsg(db), sqlite3_extended_errcode(db));
    }
}

Statement& Statement::Bind(int index, std::int64_t value) {
    Check(sqlite3_bind_int64(statement_, index, value));
    return *this;
}

Statement& Statement::Bind(int index, std::string_view text) {
    Check(sqlite3_bind_text64(statement_, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
    return *this;
}

Statement& Statement::BindBlob(int index, std::span<const unsigned char> bytes) {
    Check(sqlite3_bind_blob64(statement_, index, bytes.data(), bytes.size(), SQLITE_TRANSIENT));
    return *this;
}

bool Statement::Step() {
    const int result = sqlite3_step(statement_);
    if (result == SQLITE_ROW) {
        return true;
    }
    if (result == SQLITE_DONE) {
        return false;
    }
    sqlite3* db = sqlite3_db_handle(statement_);
    throw DatabaseError(sqlite3_errmsg(db), sqlite3_extended_errcode(db));
}

void Statement::Run() {
    while (Step()) {
    }
}

std::int64_t Statement::Int(int column) const { return sqlite3_column_int64(statement_, column); }

std::string Statement::Text(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement_, column)))
                : std::string();
}

std::vector<unsigned char> Statement::Blob(int column) const {
    const auto* bytes = static_cast<const unsigned char*>(sqlite3_column_blob(statement_, column));
    const auto size = static_cast<std::size_t>(sqlite3_column_bytes(statement_, column));
    return bytes ? std::vector<unsigned char>(bytes, bytes + size) : std::vector<unsigned char>();
}

Database::Database(const std::string& path, std::mutex& writeGate) : writeGate_(writeGate) {
    CreatePrivateFile(path);
    const int result = sqlite3_open_v2(path.c_str(), &db_,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_EXRESCODE,
                                       nullptr);
    if (result != SQLITE_OK) {
        const std::string message = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(result);
        sqlite3_close_v2(db_);
        db_ = nullptr;
        throw DatabaseError("cannot open the database " + path + ": " + message, result);
    }
    sqlite3_busy_handler(db_, &WaitWhileBusy, nullptr);
    // Commits append to the journal without an fsync; the pool's checkpoints
    // make them durable (see ConnectionPool), so a commit never waits for one.
    Run("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA foreign_keys = ON; "
        "PRAGMA wal_autocheckpoint = 0; PRAGMA journal_size_limit = 67108864;");
}

Database::~Database() {
    statements_.clear();
    sqlite3_close_v2(db_);
}

Statement Database::Prepare(std::string_view sql) {
    auto found = statements_.find(std::string(sql));
    if (found == statements_.end()) {
        sqlite3_stmt* raw = nullptr;
        const int result = sqlite3_prepare_v3(db_, sql.data(), static_cast<int>(sql.size()),
                                              SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
        if (result != SQLITE_OK) {
            throw DatabaseError(sqlite3_errmsg(db_), sqlite3_extended_errcode(db_));
        }
        found = statements_.emplace(std::string(sql), std::unique_ptr<sqlite3_stmt, Finalize>(raw)).first;
    }
    return Statement(found->second.get());
}

void Database::Run(std::string_view script) {
    while (!script.empty()) {
        sqlite3_stmt* raw = nullptr;
        const char* tail = nullptr;
        const int result =
            sqlite3_prepare_v2(db_, script.data(), static_cast<int>(script.size()), &raw, &tail);
        if (result != SQLITE_OK) {
            throw DatabaseError(sqlite3_errmsg(db_), sqlite3_extended_errcode(db_));
        }
        script.remove_prefix(static_cast<std::size_t>(tail - script.data()));
        if (raw == nullptr) {
            continue;  // only white space or a comment was left
        }
        std::unique_ptr<sqlite3_stmt, Finalize> owned(raw);
        Statement(owned.get()).Run();
    }
}

WriteTransaction::WriteTransaction(Database& db) : db_(db), nested_(db.InTransaction()) {
    if (nested_) {
        db_.Prepare("SAVEPOINT part").Run();
    } else {
        gate_ = std::unique_lock(db.writeGate());
        db_.Prepare("BEGIN IMMEDIATE").Run();
    }
    open_ = true;
}

WriteTransaction::~WriteTransaction() {
    if (!open_) {
        return;
    }
    try {
        if (nested_) {
            db_.Prepare("ROLLBACK TO part").Run();
            db_.Prepare("RELEASE part").Run();
        } else {
            db_.Prepare("ROLLBACK").Run();
        }
    } catch (const DatabaseError&) {
        // SQLite has rolled back on its own after the error that brought us here.
    }
}

void WriteTransaction::Commit() {
    db_.Prepare(nested_ ? "RELEASE part" : "COMMIT").Run();
    open_ = false;
}

}  // namespace spellspin::server
