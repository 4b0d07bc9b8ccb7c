#pragma once

#include <sqlite3.h>

#include <chrono>
#include <mutex>
#include <string>

#include "server/store/database.h"
#include "server/store/journal_gate.h"

namespace spellspin::server {

// A connection to the server's SQLite file.
class SqliteDatabase final : public Database {
public:
    // Opens the file, creating it readable by its owner alone when missing.
    // Writers of the same process pass `writeGate` before BEGIN IMMEDIATE, so
    // they queue on a mutex instead of sleeping in the busy handler; each
    // commit tells it how long the journal has grown.
    SqliteDatabase(const std::string& path, JournalGate& writeGate);
    ~SqliteDatabase() override;

    void Run(std::string_view script) override;
    std::int64_t Changes() const override { return sqlite3_changes64(db_); }
    bool InTransaction() const override { return sqlite3_get_autocommit(db_) == 0; }
    Dialect dialect() const override { return Dialect::Sqlite; }
    void BeginWrite() override;
    void EndWrite(bool commit) override;
    int StoredSchemaVersion() override;
    void StoreSchemaVersion(int version) override;

private:
    std::unique_ptr<PreparedStatement> PrepareNew(std::string_view sql) override;

    sqlite3* db_ = nullptr;
    std::chrono::steady_clock::time_point busySince_;
    JournalGate& writeGate_;
    std::unique_lock<JournalGate> gate_;
};

// The error SQLite reports for its connection, as a DatabaseError.
DatabaseError SqliteError(sqlite3* db);

}  // namespace spellspin::server
