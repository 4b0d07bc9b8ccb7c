#include "server/store/postgres_database.h"

#include <libpq-fe.h>
#include <poll.h>

#include <algorithm>
#include <cerrno>
#include <array>
#include <charconv>
#include <memory>
#include <optional>

namespace spellspin::server {

namespace {

// The advisory lock every process takes to migrate the schema, so one does it.
constexpr std::int64_t kMigrationLock = 0x5370656c6c;

using Result = PostgresDatabase::Result;
using Clock = std::chrono::steady_clock;

// A connection is given this long when no answer time bounds it.
constexpr auto kUnboundedConnectTime = std::chrono::seconds(10);
// What is left of a session idle in a transaction, on the server's side,
// once its client vanished: its locks are let go after this long.
constexpr auto kIdleInTransaction = std::chrono::seconds(5);

// Lost sessions, lock waits given up, statements cancelled, a server shutting
// down or starting, and transactions chosen to give way are worth asking
// again; every other error is a fault.
bool IsBusy(const PGresult* result) {
    const char* state = result ? PQresultErrorField(result, PG_DIAG_SQLSTATE) : nullptr;
    if (state == nullptr) {
        return true;  // no answer from the server at all
    }
    const std::string_view code(state);
    constexpr std::array<std::string_view, 6> kBusy = {"40001", "40P01", "55P03", "53300", "57014", "53000"};
    return code.starts_with("08") || code.starts_with("57P") ||
           std::find(kBusy.begin(), kBusy.end(), code) != kBusy.end();
}

// Waits until the socket is ready for `events` or the deadline passes; false then.
bool WaitForSocket(int socket, short events, Clock::time_point deadline) {
    for (;;) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) {
            return false;
        }
        pollfd watched{socket, events, 0};
        const int ready = ::poll(&watched, 1, static_cast<int>(std::min<long long>(left, 60'000)));
        if (ready > 0) {
            return true;
        }
        if (ready < 0 && errno != EINTR) {
            return true;  // let libpq read the error off the socket
        }
    }
}

std::string Milliseconds(std::chrono::milliseconds time) { return std::to_string(time.count()) + " ms"; }

// libpq's messages run over several lines; a log line holds one.
std::string OneLine(std::string message) {
    std::replace(message.begin(), message.end(), '\n', ' ');
    std::replace(message.begin(), message.end(), '\t', ' ');
    while (!message.empty() && message.back() == ' ') {
        message.pop_back();
    }
    return message;
}

DatabaseError Failure(PGconn* connection, const PGresult* result) {
    const std::string message =
        OneLine(result ? PQresultErrorMessage(result) : connection ? PQerrorMessage(connection) : "");
    return DatabaseError(message.empty() ? "the PostgreSQL server did not answer" : message, IsBusy(result));
}

bool Failed(const PGresult* result) {
    const auto status = result ? PQresultStatus(result) : PGRES_FATAL_ERROR;
    return status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK;
}

Result Check(PGconn* connection, Result result) {
    if (Failed(result.get())) {
        throw Failure(connection, result.get());
    }
    return result;
}

// "?1" becomes "$1": the one placeholder form the store's SQL is written in.
std::string WithDollarPlaceholders(std::string_view sql, int& count) {
    std::string out;
    count = 0;
    for (std::size_t i = 0; i < sql.size(); ++i) {
        if (sql[i] != '?') {
            out += sql[i];
            continue;
        }
        out += '$';
        int number = 0;
        while (i + 1 < sql.size() && sql[i + 1] >= '0' && sql[i + 1] <= '9') {
            number = number * 10 + (sql[++i] - '0');
            out += sql[i];
        }
        count = std::max(count, number);
    }
    return out;
}

std::int64_t ChangedRows(const PGresult* result) {
    std::int64_t changed = 0;
    const std::string_view count = PQcmdTuples(const_cast<PGresult*>(result));
    std::from_chars(count.data(), count.data() + count.size(), changed);
    return changed;
}

bool Writes(const PGresult* result) {
    const std::string_view command = PQcmdStatus(const_cast<PGresult*>(result));
    return command.starts_with("INSERT") || command.starts_with("UPDATE") || command.starts_with("DELETE");
}

}  // namespace

class PostgresStatement final : public PreparedStatement {
public:
    PostgresStatement(PostgresDatabase& db, std::string name, std::string_view sql)
        : db_(db), name_(std::move(name)) {
        int count = 0;
        sql_ = WithDollarPlaceholders(sql, count);
        values_.resize(static_cast<std::size_t>(count));
        formats_.resize(values_.size(), 0);
    }

    void Bind(int index, std::int64_t value) override { Set(index, std::to_string(value), 0); }
    void Bind(int index, std::string_view text) override { Set(index, std::string(text), 0); }
    void BindBlob(int index, std::span<const unsigned char> bytes) override {
        Set(index, std::string(bytes.begin(), bytes.end()), 1);
    }
    void BindNull(int index) override {
        Set(index, std::string(), 0);
        values_[static_cast<std::size_t>(index - 1)].reset();
    }

    bool Step() override {
        if (!result_) {
            Execute();
        }
        return ++row_ < PQntuples(result_.get());
    }

    std::int64_t Int(int column) const override {
        const std::string_view text = Value(column);
        std::int64_t value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (error != std::errc() || end != text.data() + text.size()) {
            throw DatabaseError("the database returned \"" + std::string(text) + "\" where a number belongs");
        }
        return value;
    }
    std::string Text(int column) const override { return std::string(Value(column)); }
    std::vector<unsigned char> Blob(int column) const override {
        std::size_t size = 0;
        const auto* text = reinterpret_cast<const unsigned char*>(PQgetvalue(result_.get(), row_, column));
        std::unique_ptr<unsigned char, decltype(&PQfreemem)> bytes(PQunescapeBytea(text, &size), &PQfreemem);
        if (!bytes) {
            throw DatabaseError("out of memory reading a value");
        }
        return std::vector<unsigned char>(bytes.get(), bytes.get() + size);
    }

    bool IsNull(int column) const override { return PQgetisnull(result_.get(), row_, column) == 1; }

    void Reset() override {
        result_.reset();
        row_ = -1;
        for (auto& value : values_) {
            value.reset();
        }
    }

private:
    void Set(int index, std::string value, int format) {
        if (index < 1 || static_cast<std::size_t>(index) > values_.size()) {
            throw DatabaseError("no placeholder ?" + std::to_string(index) + " in: " + sql_);
        }
        values_[static_cast<std::size_t>(index - 1)] = std::move(value);
        formats_[static_cast<std::size_t>(index - 1)] = format;
    }

    std::string_view Value(int column) const {
        return {PQgetvalue(result_.get(), row_, column),
                static_cast<std::size_t>(PQgetlength(result_.get(), row_, column))};
    }

    void Execute() {
        try {
            ExecuteOnce();
        } catch (const DatabaseError&) {
            if (!db_.MaySendAgain()) {
                throw;
            }
            ExecuteOnce();
        }
    }

    void ExecuteOnce() {
        PrepareIn(db_.EnsureSession());
        result_ = Check(nullptr, db_.Exchange([this](PGconn* c) { return Send(c); }));
        if (Writes(result_.get())) {
            db_.SetChanges(ChangedRows(result_.get()));
        }
    }

public:
    // Prepares the statement in `session` unless it already is.
    void PrepareIn(unsigned session) {
        if (session == preparedIn_) {
            return;
        }
        const int count = static_cast<int>(values_.size());
        Check(nullptr, db_.Exchange([this, count](PGconn* c) {
            return PQsendPrepare(c, name_.c_str(), sql_.c_str(), count, nullptr);
        }));
        preparedIn_ = session;
    }

    // Puts a run with the values bound on the connection.
    int Send(PGconn* connection) const {
        std::vector<const char*> pointers(values_.size(), nullptr);
        std::vector<int> lengths(values_.size(), 0);
        for (std::size_t i = 0; i < values_.size(); ++i) {
            if (values_[i]) {
                pointers[i] = values_[i]->c_str();
                lengths[i] = static_cast<int>(values_[i]->size());
            }
        }
        return PQsendQueryPrepared(connection, name_.c_str(), static_cast<int>(values_.size()), pointers.data(),
                                   lengths.data(), formats_.data(), 0);
    }

private:
    PostgresDatabase& db_;
    std::string name_;
    std::string sql_;
    std::vector<std::optional<std::string>> values_;
    std::vector<int> formats_;
    Result result_;
    int row_ = -1;
    unsigned preparedIn_ = 0;
};

bool IsPostgresUri(std::string_view location) {
    return location.starts_with("postgresql://") || location.starts_with("postgres://");
}

bool UriHasPassword(const std::string& uri) {
    char* error = nullptr;
    PQconninfoOption* options = PQconninfoParse(uri.c_str(), &error);
    PQfreemem(error);
    if (options == nullptr) {
        return false;  // not a URI libpq reads; connecting will say so
    }
    bool found = false;
    for (const PQconninfoOption* option = options; option->keyword != nullptr; ++option) {
        if (std::string_view(option->keyword) == "password" && option->val != nullptr && option->val[0] != '\0') {
            found = true;
        }
    }
    PQconninfoFree(options);
    return found;
}

void PostgresDatabase::ClearResult::operator()(pg_result* result) const { PQclear(result); }

PostgresDatabase::PostgresDatabase(const std::string& uri, PostgresLimits limits)
    : uri_(uri), limits_(limits) {
    Connect();
}

PostgresDatabase::~PostgresDatabase() {
    ForgetStatements();
    PQfinish(connection_);
}

Clock::time_point PostgresDatabase::Deadline() const {
    return limits_.answerTime.count() > 0 ? Clock::now() + WaitTime() : Clock::time_point::max();
}

// A little longer than the server's own limit on a statement, so a server
// that answers at all ends a slow statement itself first.
std::chrono::milliseconds PostgresDatabase::WaitTime() const { return limits_.answerTime * 13 / 10; }

// The operator's URI comes last, so what it sets wins over these.
void PostgresDatabase::Connect() {
    if (limits_.reach != nullptr && limits_.reach->down()) {
        throw DatabaseError("the PostgreSQL server is not answering", true);
    }
    std::string options;
    if (limits_.answerTime.count() > 0) {
        const auto idle = std::chrono::duration_cast<std::chrono::milliseconds>(kIdleInTransaction);
        options = "-c statement_timeout=" + std::to_string(limits_.answerTime.count()) +
                  " -c idle_in_transaction_session_timeout=" + std::to_string(idle.count()) +
                  " -c tcp_keepalives_idle=2 -c tcp_keepalives_interval=1 -c tcp_keepalives_count=3";
    }
    const std::array<const char*, 9> keys = {"client_encoding", "keepalives",        "keepalives_idle",
                                             "keepalives_interval", "keepalives_count", "tcp_user_timeout",
                                             "options",          "dbname",            nullptr};
    const std::array<const char*, 9> values = {"UTF8", "1", "2", "1", "3", "3000", options.c_str(), uri_.c_str(),
                                               nullptr};
    PQfinish(connection_);
    connection_ = PQconnectStartParams(keys.data(), values.data(), 1);
    if (connection_ == nullptr) {
        throw DatabaseError("cannot connect to the PostgreSQL database: out of memory", true);
    }
    const auto deadline = limits_.answerTime.count() > 0 ? Deadline() : Clock::now() + kUnboundedConnectTime;
    auto polling = PQstatus(connection_) == CONNECTION_BAD ? PGRES_POLLING_FAILED : PGRES_POLLING_WRITING;
    while (polling != PGRES_POLLING_OK) {
        if (polling == PGRES_POLLING_FAILED) {
            const std::string message = OneLine(PQerrorMessage(connection_));
            PQfinish(connection_);
            connection_ = nullptr;
            if (limits_.reach != nullptr) {
                limits_.reach->MarkDown();
            }
            throw DatabaseError("cannot connect to the PostgreSQL database: " + message, true);
        }
        const short events = polling == PGRES_POLLING_READING ? POLLIN : POLLOUT;
        if (!WaitForSocket(PQsocket(connection_), events, deadline)) {
            GiveUp("no connection to the PostgreSQL database within " +
                   Milliseconds(limits_.answerTime.count() > 0
                                    ? WaitTime()
                                    : std::chrono::duration_cast<std::chrono::milliseconds>(kUnboundedConnectTime)));
        }
        polling = PQconnectPoll(connection_);
    }
    PQsetnonblocking(connection_, 1);
    // The server's notices (a ROLLBACK with nothing to roll back) are not
    // the operator's business.
    PQsetNoticeProcessor(connection_, [](void*, const char*) {}, nullptr);
    ++session_;
}

void PostgresDatabase::Drop() {
    PQfinish(connection_);
    connection_ = nullptr;
    lostInWrite_ = inWrite_;
}

void PostgresDatabase::GiveUp(const std::string& why) {
    Drop();
    timedOut_ = true;
    if (limits_.reach != nullptr) {
        limits_.reach->MarkDown();
    }
    throw DatabaseError(why, true);
}

unsigned PostgresDatabase::EnsureSession() {
    timedOut_ = false;
    if (lostInWrite_) {
        throw DatabaseError("the connection to the PostgreSQL database was lost in a write", true);
    }
    if (connection_ != nullptr && PQstatus(connection_) == CONNECTION_OK) {
        return session_;
    }
    Connect();
    return session_;
}

bool PostgresDatabase::MaySendAgain() const {
    return !inWrite_ && !timedOut_ && (connection_ == nullptr || PQstatus(connection_) != CONNECTION_OK);
}

// A batch is never sent twice, since the server may have committed it
// before the connection broke; so a session the server ended while it was
// idle (a restart, a fail-over) must be seen as ended before a batch goes,
// or the batch would fail on it. The server says so on the socket, with a
// last message and the end of the stream, which libpq sees only once it
// reads them.
void PostgresDatabase::NoticeEndedSession() {
    for (int reads = 0; reads < 4 && connection_ != nullptr && PQstatus(connection_) == CONNECTION_OK; ++reads) {
        pollfd waiting{PQsocket(connection_), POLLIN, 0};
        if (::poll(&waiting, 1, 0) <= 0) {
            return;
        }
        if (PQconsumeInput(connection_) != 1) {
            return;
        }
        PQisBusy(connection_);  // takes in the message read, if it is whole
    }
}

void PostgresDatabase::CheckReach() {
    if (limits_.reach != nullptr && limits_.reach->down()) {
        // Another connection has just waited out the server; this one would
        // too. A transaction left open here must never be carried on by a
        // later write, so its session goes and the server rolls it back.
        if (InTransaction()) {
            Drop();
        }
        throw DatabaseError("the PostgreSQL server is not answering", true);
    }
}

void PostgresDatabase::Lost() {
    const DatabaseError error = Failure(connection_, nullptr);
    if (PQstatus(connection_) != CONNECTION_OK) {
        lostInWrite_ = inWrite_;
    }
    throw DatabaseError(error.what(), true);
}

void PostgresDatabase::Flush(Clock::time_point deadline, const std::string& late) {
    for (;;) {
        const int flushed = PQflush(connection_);
        if (flushed == 0) {
            return;
        }
        if (flushed < 0) {
            Lost();
        }
        if (!WaitForSocket(PQsocket(connection_), POLLIN | POLLOUT, deadline)) {
            GiveUp(late);
        }
        if (PQconsumeInput(connection_) != 1) {
            Lost();
        }
    }
}

PostgresDatabase::Result PostgresDatabase::NextResult(Clock::time_point deadline, const std::string& late) {
    while (PQisBusy(connection_) == 1) {
        if (!WaitForSocket(PQsocket(connection_), POLLIN, deadline)) {
            GiveUp(late);
        }
        if (PQconsumeInput(connection_) != 1) {
            Lost();
        }
    }
    return Result(PQgetResult(connection_));
}

std::string PostgresDatabase::Late() const {
    return "the PostgreSQL server did not answer within " + Milliseconds(WaitTime());
}

PostgresDatabase::Result PostgresDatabase::Exchange(const std::function<int(PGconn*)>& send) {
    CheckReach();
    const auto deadline = Deadline();
    if (send(connection_) != 1) {
        Lost();
    }
    const std::string late = Late();
    Flush(deadline, late);
    Result kept;
    while (Result next = NextResult(deadline, late)) {
        if (!kept || !Failed(kept.get())) {
            kept = std::move(next);
        }
    }
    if (!kept && PQstatus(connection_) != CONNECTION_OK) {
        Lost();
    }
    return kept;
}

std::vector<std::int64_t> PostgresDatabase::CommitCalls(std::span<const StatementCall> calls) {
    if (InTransaction()) {
        throw DatabaseError("a batch of writes was begun inside another write");
    }
    std::vector<PostgresStatement*> statements;
    statements.reserve(calls.size());
    for (const StatementCall& call : calls) {
        statements.push_back(&static_cast<PostgresStatement&>(Prepared(call.sql)));
    }
    NoticeEndedSession();
    const unsigned session = EnsureSession();
    for (PostgresStatement* statement : statements) {
        statement->PrepareIn(session);
    }
    CheckReach();
    const auto deadline = Deadline();
    const std::string late = Late();
    std::vector<Result> results;  // BEGIN's, each call's, COMMIT's
    try {
        results = RunPipeline(calls, statements, deadline, late);
    } catch (const DatabaseError&) {
        // Whatever the server made of it, an answer half read leaves the
        // session unusable; dropping it rolls back what was not committed.
        Drop();
        throw;
    }
    const auto failed = std::find_if(results.begin(), results.end(), [](const Result& result) {
        return Failed(result.get()) && PQresultStatus(result.get()) != PGRES_PIPELINE_ABORTED;
    });
    if (failed != results.end()) {
        const DatabaseError error = Failure(connection_, failed->get());
        if (InTransaction()) {
            try {
                Run("ROLLBACK");
            } catch (const DatabaseError&) {
                Drop();
            }
        }
        throw error;
    }
    // A transaction that met an error answers COMMIT with ROLLBACK.
    if (std::string_view(PQcmdStatus(results.back().get())) != "COMMIT") {
        throw DatabaseError("the transaction was rolled back");
    }
    std::vector<std::int64_t> changed;
    changed.reserve(calls.size());
    for (std::size_t i = 0; i < calls.size(); ++i) {
        changed.push_back(ChangedRows(results[i + 1].get()));
    }
    return changed;
}

std::vector<PostgresDatabase::Result> PostgresDatabase::RunPipeline(std::span<const StatementCall> calls,
                                                                    std::span<PostgresStatement* const> statements,
                                                                    Clock::time_point deadline,
                                                                    const std::string& late) {
    const auto sendText = [this](const char* sql) {
        return PQsendQueryParams(connection_, sql, 0, nullptr, nullptr, nullptr, nullptr, 0) == 1;
    };
    if (PQenterPipelineMode(connection_) != 1 || !sendText("BEGIN ISOLATION LEVEL READ COMMITTED")) {
        Lost();
    }
    for (std::size_t i = 0; i < calls.size(); ++i) {
        Statement use(*statements[i]);
        use.BindValuesOf(calls[i]);
        if (statements[i]->Send(connection_) != 1) {
            Lost();
        }
    }
    if (!sendText("COMMIT") || PQpipelineSync(connection_) != 1) {
        Lost();
    }
    Flush(deadline, late);
    std::vector<Result> results;
    results.reserve(calls.size() + 2);
    while (results.size() < calls.size() + 2) {
        Result result = NextResult(deadline, late);
        if (!result) {
            Lost();
        }
        while (NextResult(deadline, late)) {
            // the rest of one statement's answer (none for these statements)
        }
        results.push_back(std::move(result));
    }
    const Result sync = NextResult(deadline, late);
    if (!sync || PQresultStatus(sync.get()) != PGRES_PIPELINE_SYNC || PQexitPipelineMode(connection_) != 1) {
        Lost();
    }
    return results;
}

std::unique_ptr<PreparedStatement> PostgresDatabase::PrepareNew(std::string_view sql) {
    return std::make_unique<PostgresStatement>(*this, "s" + std::to_string(++statements_), sql);
}

void PostgresDatabase::RunOnce(const std::string& script) {
    EnsureSession();
    Check(nullptr, Exchange([&script](PGconn* c) { return PQsendQuery(c, script.c_str()); }));
}

void PostgresDatabase::Run(std::string_view script) {
    const std::string text(script);
    try {
        RunOnce(text);
    } catch (const DatabaseError&) {
        if (!MaySendAgain()) {
            throw;
        }
        RunOnce(text);
    }
}

bool PostgresDatabase::InTransaction() const {
    const auto status = PQtransactionStatus(connection_);
    return status == PQTRANS_INTRANS || status == PQTRANS_INERROR || status == PQTRANS_ACTIVE;
}

void PostgresDatabase::BeginWrite() {
    Run("BEGIN ISOLATION LEVEL READ COMMITTED");
    inWrite_ = true;
}

// A write whose session was lost is rolled back by the server, whatever
// became of its COMMIT: it was never acknowledged, and it is applied whole
// or not at all.
void PostgresDatabase::EndWrite(bool commit) {
    const bool lost = lostInWrite_;
    inWrite_ = false;
    lostInWrite_ = false;
    if (lost) {
        if (commit) {
            throw DatabaseError("the connection to the PostgreSQL database was lost before the commit", true);
        }
        return;
    }
    if (!commit) {
        try {
            Run("ROLLBACK");
        } catch (const DatabaseError&) {
            Drop();  // the server rolls back a session that goes
            lostInWrite_ = false;
            throw;
        }
        return;
    }
    const Result result = Check(nullptr, Exchange([](PGconn* c) { return PQsendQuery(c, "COMMIT"); }));
    // A transaction that met an error answers COMMIT with ROLLBACK.
    if (std::string_view(PQcmdStatus(result.get())) != "COMMIT") {
        throw DatabaseError("the transaction was rolled back");
    }
}

int PostgresDatabase::StoredSchemaVersion() {
    Prepare("SELECT pg_advisory_xact_lock(?1)").Bind(1, kMigrationLock).Run();
    Run("CREATE TABLE IF NOT EXISTS schema_version (version INTEGER NOT NULL)");
    auto statement = Prepare("SELECT version FROM schema_version");
    return statement.Step() ? static_cast<int>(statement.Int(0)) : 0;
}

void PostgresDatabase::StoreSchemaVersion(int version) {
    Prepare("DELETE FROM schema_version").Run();
    Prepare("INSERT INTO schema_version (version) VALUES (?1)").Bind(1, version).Run();
}

}  // namespace spellspin::server
