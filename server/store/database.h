#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace spellspin::server {

class DatabaseError : public std::runtime_error {
public:
    DatabaseError(const std::string& message, int code) : std::runtime_error(message), code_(code) {}
    // Another process held the write lock for longer than the busy time-out.
    bool busy() const { return (code_ & 0xff) == SQLITE_BUSY || (code_ & 0xff) == SQLITE_LOCKED; }

private:
    int code_;
};

// One use of a prepared statement: bind, step, read. The statement is reset
// and its values cleared when the use ends, ready for the next one.
class Statement {
public:
    explicit Statement(sqlite3_stmt* statement) : statement_(statement) {}
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Statement& Bind(int index, std::int64_t value);
    Statement& Bind(int index, std::string_view text);
    Statement& BindBlob(int index, std::span<const unsigned char> bytes);

    bool Step();  // true while there is a row to read
    void Run();   // steps to the end

    std::int64_t Int(int column) const;
    std::string Text(int column) const;
    std::vector<unsigned char> Blob(int column) const;

private:
    void Check(int result) const;

    sqlite3_stmt* statement_;
};

// One connection to the server's database file, used by one thread at a time.
// Statements are prepared once per connection and kept.
class Database {
public:
    // Opens the file, creating it readable by its owner alone when missing.
    // Writers of the same process take `writeGate` before BEGIN IMMEDIATE, so
    // they queue on a mutex instead of sleeping in the busy handler.
    Database(const std::string& path, std::mutex& writeGate);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    Statement Prepare(std::string_view sql);
    // Fixed SQL without values (pragmas, migrations), one or more statements.
    void Run(std::string_view script);
    std::int64_t Changes() const { return sqlite3_changes64(db_); }
    bool InTransaction() const { return sqlite3_get_autocommit(db_) == 0; }
    std::mutex& writeGate() { return writeGate_; }

private:
    struct Finalize {
        void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
    };

    sqlite3* db_ = nullptr;
    std::mutex& writeGate_;
    std::unordered_map<std::string, std::unique_ptr<sqlite3_stmt, Finalize>> statements_;
};

// BEGIN IMMEDIATE on construction, ROLLBACK unless Commit() was called, so a
// write that fails half-way leaves the stored data as it was. Inside another
// write transaction it is a savepoint of it: it commits or rolls back its
// own part, and the outer transaction decides for the whole.
class WriteTransaction {
public:
    explicit WriteTransaction(Database& db);
    ~WriteTransaction();
    WriteTransaction(const WriteTransaction&) = delete;
    WriteTransaction& operator=(const WriteTransaction&) = delete;

    void Commit();

private:
    Database& db_;
    bool nested_;
    std::unique_lock<std::mutex> gate_;
    bool open_ = false;
};

}  // namespace spellspin::server
