#pragma once

#include <string>
#include <string_view>

#include "server/store/database.h"

struct pg_conn;

namespace spellspin::server {

// A connection to a PostgreSQL server, from a libpq connection URI.
//
// Writes run at READ COMMITTED. Every rule that two machines could race on is
// kept by one statement that PostgreSQL makes atomic on the row it changes,
// or behind a row lock taken first: a best score rises in a single UPDATE
// (which re-reads the newest row before it writes), a key is bound by an
// INSERT against a unique key, and a count of attempts is read only after an
// upsert has locked its row (see AttemptLimits). REPEATABLE READ or
// SERIALIZABLE would keep the same rules but fail the loser of every such race
// with a serialisation error the server would then have to retry.
class PostgresDatabase final : public Database {
public:
    explicit PostgresDatabase(const std::string& uri);
    ~PostgresDatabase() override;

    void Run(std::string_view script) override;
    std::int64_t Changes() const override { return changes_; }
    bool InTransaction() const override;
    Dialect dialect() const override { return Dialect::Postgres; }
    void BeginWrite() override;
    void EndWrite(bool commit) override;
    int StoredSchemaVersion() override;
    void StoreSchemaVersion(int version) override;

    // Before a statement runs outside a transaction: a session the server
    // dropped (a restart, a fail-over) is opened again, and the number of
    // the session, which names the statements prepared in it.
    unsigned EnsureSession();
    pg_conn* connection() const { return connection_; }
    void SetChanges(std::int64_t changes) { changes_ = changes; }

private:
    std::unique_ptr<PreparedStatement> PrepareNew(std::string_view sql) override;

    pg_conn* connection_ = nullptr;
    std::int64_t changes_ = 0;
    unsigned session_ = 1;
    unsigned statements_ = 0;
};

// Whether a --db value names a PostgreSQL server rather than an SQLite file.
bool IsPostgresUri(std::string_view location);
// Whether a PostgreSQL URI carries a password (in its user part or as a
// parameter), which must not be given on the command line.
bool UriHasPassword(const std::string& uri);

}  // namespace spellspin::server
