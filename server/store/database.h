#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

namespace spellspin::server {

class DatabaseError : public std::runtime_error {
public:
    DatabaseError(const std::string& message, bool busy = false) : std::runtime_error(message), busy_(busy) {}
    // The database was too busy to take the work on (a lock held too long,
    // a transaction chosen to give way); asking again later may succeed.
    bool busy() const { return busy_; }

private:
    bool busy_;
};

// What each back end does with one prepared statement.
class PreparedStatement {
public:
    virtual ~PreparedStatement() = default;
    virtual void Bind(int index, std::int64_t value) = 0;
    virtual void Bind(int index, std::string_view text) = 0;
    virtual void BindBlob(int index, std::span<const unsigned char> bytes) = 0;
    virtual void BindNull(int index) = 0;
    virtual bool Step() = 0;
    virtual std::int64_t Int(int column) const = 0;
    virtual std::string Text(int column) const = 0;
    virtual std::vector<unsigned char> Blob(int column) const = 0;
    virtual bool IsNull(int column) const = 0;
    // Ends a use: drops the rows and the values bound.
    virtual void Reset() = 0;
};

// A statement and its values, kept to run later: a queued write.
struct StatementCall {
    std::string sql;
    std::vector<std::variant<std::int64_t, std::string>> values;  // for ?1, ?2, …
};

// One use of a prepared statement: bind, step, read. The statement is reset
// and its values cleared when the use ends, ready for the next one.
// Placeholders are written ?1, ?2, … whatever the back end.
class Statement {
public:
    explicit Statement(PreparedStatement& statement) : statement_(statement) {}
    ~Statement() { statement_.Reset(); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Statement& Bind(int index, std::int64_t value) {
        statement_.Bind(index, value);
        return *this;
    }
    Statement& Bind(int index, std::string_view text) {
        statement_.Bind(index, text);
        return *this;
    }
    Statement& BindBlob(int index, std::span<const unsigned char> bytes) {
        statement_.BindBlob(index, bytes);
        return *this;
    }

    Statement& BindNull(int index) {
        statement_.BindNull(index);
        return *this;
    }
    // Binds the values of `call`, in order from ?1.
    Statement& BindValuesOf(const StatementCall& call);

    bool Step() { return statement_.Step(); }  // true while there is a row to read
    void Run() {
        while (Step()) {
        }
    }

    std::int64_t Int(int column) const { return statement_.Int(column); }
    std::string Text(int column) const { return statement_.Text(column); }
    std::vector<unsigned char> Blob(int column) const { return statement_.Blob(column); }
    bool IsNull(int column) const { return statement_.IsNull(column); }

private:
    PreparedStatement& statement_;
};

enum class Dialect { Sqlite, Postgres };

// One connection to the server's database, used by one thread at a time:
// an SQLite file or a PostgreSQL server. Statements are prepared once per
// connection and kept.
class Database {
public:
    virtual ~Database() = default;
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    Statement Prepare(std::string_view sql);
    // Runs `call` and gives the rows it changed.
    std::int64_t RunCall(const StatementCall& call);
    // Runs the calls in order in one write transaction of their own and
    // commits it (so outside any other); gives the rows each changed. When
    // one fails, none is kept and it throws.
    virtual std::vector<std::int64_t> CommitCalls(std::span<const StatementCall> calls);
    // Fixed SQL without values (migrations), one or more statements.
    virtual void Run(std::string_view script) = 0;
    // Rows changed by the last statement that wrote.
    virtual std::int64_t Changes() const = 0;
    virtual bool InTransaction() const = 0;
    virtual Dialect dialect() const = 0;

    // The outermost write transaction; see WriteTransaction.
    virtual void BeginWrite() = 0;
    virtual void EndWrite(bool commit) = 0;

    // The schema version, read and set inside the migration's transaction,
    // which holds whatever lock keeps other processes from migrating at once.
    virtual int StoredSchemaVersion() = 0;
    virtual void StoreSchemaVersion(int version) = 0;

protected:
    Database() = default;
    virtual std::unique_ptr<PreparedStatement> PrepareNew(std::string_view sql) = 0;
    // The statement of `sql`, prepared on first use and kept.
    PreparedStatement& Prepared(std::string_view sql);
    // Drops every prepared statement, for a back end whose session was lost.
    void ForgetStatements() { statements_.clear(); }

private:
    std::unordered_map<std::string, std::unique_ptr<PreparedStatement>> statements_;
};

// Begins a write on construction, rolls back unless Commit() was called, so
// a write that fails half-way leaves the stored data as it was. Inside
// another write transaction it is a savepoint of it: it commits or rolls back
// its own part, and the outer transaction decides for the whole.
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
    bool open_ = false;
};

}  // namespace spellspin::server
