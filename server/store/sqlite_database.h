#pragma once

#include <sqlite3.h>

#include <chrono>
#include <mutex>
#include <string>

#include "server/store/database.h"

namespace spellspin::server {

// A connection to the server's SQLite file.
class SqliteDatabase final : public Database {
public:
    // Opens the file, creating it readable by its owner alone when missing.
    // Writers of the same process take `writeGate` before BEGIN IMMEDIATE, so
    // they queue on a mutex instead of sleeping in the busy handler.
    SqliteDatabase(const std::string& path, std::mutex& writeGate);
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
    std::mutex& writeGate_;
    std::unique_lock<std::mutex> gate_;
};

// The error SQLite reports for its connection, as a DatabaseError.
DatabaseError SqliteError(sqlite3* db);

}  // namespace spellspin::server
