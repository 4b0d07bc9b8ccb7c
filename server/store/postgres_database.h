#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "server/store/database.h"
#include "server/store/database_reach.h"

struct pg_conn;
struct pg_result;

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
// How long a connection waits for the PostgreSQL server. The server is asked
// to end any statement that runs longer than the answer time (a lock waited
// on too long, an overloaded server), which it answers with an error; a
// server that says nothing at all is given three tenths longer, for a
// connection or an answer, and then the connection gives up with a "busy"
// error. So the player hears "server busy" within two seconds of an outage,
// whether the server is paused, stopped or cut off, and only a server that
// stopped answering makes the other connections refuse at once. The session
// also ends on the server's side when left idle in a transaction, and TCP
// keep-alives run on both sides, so a link that dropped is noticed in
// seconds and a lock held by a client that vanished is let go.
struct PostgresLimits {
    std::chrono::milliseconds answerTime{0};  // 0: as long as it takes (migrations)
    DatabaseReach* reach = nullptr;            // shared by a pool's connections; may be null
};

class PostgresStatement;

class PostgresDatabase final : public Database {
public:
    using Clock = std::chrono::steady_clock;
    // Connects at once; throws a busy DatabaseError when it cannot.
    explicit PostgresDatabase(const std::string& uri, PostgresLimits limits = {});
    ~PostgresDatabase() override;

    void Run(std::string_view script) override;
    std::int64_t Changes() const override { return changes_; }
    bool InTransaction() const override;
    Dialect dialect() const override { return Dialect::Postgres; }
    // One round trip for the whole batch: BEGIN, the calls, COMMIT in one
    // pipeline. A failed call makes the server skip the rest, so the
    // transaction is rolled back whole.
    std::vector<std::int64_t> CommitCalls(std::span<const StatementCall> calls) override;
    void BeginWrite() override;
    void EndWrite(bool commit) override;
    int StoredSchemaVersion() override;
    void StoreSchemaVersion(int version) override;

    // Before a statement runs outside a transaction: a session the server
    // dropped (a restart, a fail-over) is opened again, and the number of
    // the session, which names the statements prepared in it.
    unsigned EnsureSession();
    struct ClearResult {
        void operator()(pg_result* result) const;
    };
    using Result = std::unique_ptr<pg_result, ClearResult>;
    // Sends what `send` puts on the connection and waits for the answer
    // within the answer time: the first error, else the last result. Throws
    // a DatabaseError when the connection is lost or the time runs out.
    Result Exchange(const std::function<int(pg_conn*)>& send);
    void SetChanges(std::int64_t changes) { changes_ = changes; }
    // Whether a statement that failed may be sent once more: its session was
    // lost outside a write, so it ran nowhere or was a read.
    bool MaySendAgain() const;

private:
    std::unique_ptr<PreparedStatement> PrepareNew(std::string_view sql) override;
    void Connect();
    // Closes a connection that stopped answering; what follows in a write
    // fails until the write ends. Throws a busy DatabaseError.
    [[noreturn]] void GiveUp(const std::string& why);
    void Drop();
    std::chrono::steady_clock::time_point Deadline() const;
    std::chrono::milliseconds WaitTime() const;
    void RunOnce(const std::string& script);
    // The two halves of an exchange, within `deadline`: sends what libpq
    // holds, and takes the next result (null at the end of a statement's).
    void Flush(Clock::time_point deadline, const std::string& late);
    Result NextResult(Clock::time_point deadline, const std::string& late);
    [[noreturn]] void Lost();
    std::string Late() const;
    std::vector<Result> RunPipeline(std::span<const StatementCall> calls,
                                    std::span<PostgresStatement* const> statements, Clock::time_point deadline,
                                    const std::string& late);
    void NoticeEndedSession();
    // Throws a busy error when another connection has just given up.
    void CheckReach();

    std::string uri_;
    PostgresLimits limits_;
    pg_conn* connection_ = nullptr;
    std::int64_t changes_ = 0;
    unsigned session_ = 0;
    unsigned statements_ = 0;
    bool inWrite_ = false;
    bool lostInWrite_ = false;
    bool timedOut_ = false;
};

// Whether a --db value names a PostgreSQL server rather than an SQLite file.
bool IsPostgresUri(std::string_view location);
// Whether a PostgreSQL URI carries a password (in its user part or as a
// parameter), which must not be given on the command line.
bool UriHasPassword(const std::string& uri);

}  // namespace spellspin::server
