#include "server/store/postgres_database.h"

#include <libpq-fe.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <memory>
#include <optional>

namespace spellspin::server {

namespace {

// The advisory lock every process takes to migrate the schema, so one does it.
constexpr std::int64_t kMigrationLock = 0x5370656c6c;

struct ClearResult {
    void operator()(PGresult* result) const { PQclear(result); }
};
using Result = std::unique_ptr<PGresult, ClearResult>;

// Lost sessions, lock waits given up and transactions chosen to give way are
// worth asking again; every other error is a fault.
bool IsBusy(const PGresult* result) {
    const char* state = result ? PQresultErrorField(result, PG_DIAG_SQLSTATE) : nullptr;
    if (state == nullptr) {
        return true;  // no answer from the server at all
    }
    const std::string_view code(state);
    constexpr std::array<std::string_view, 5> kBusy = {"40001", "40P01", "55P03", "53300", "57P03"};
    return code.starts_with("08") || std::find(kBusy.begin(), kBusy.end(), code) != kBusy.end();
}

DatabaseError Failure(PGconn* connection, const PGresult* result) {
    std::string message = result ? PQresultErrorMessage(result) : PQerrorMessage(connection);
    while (!message.empty() && (message.back() == '\n' || message.back() == ' ')) {
        message.pop_back();
    }
    return DatabaseError(message.empty() ? "the PostgreSQL server did not answer" : message, IsBusy(result));
}

Result Check(PGconn* connection, PGresult* raw) {
    Result result(raw);
    const auto status = result ? PQresultStatus(result.get()) : PGRES_FATAL_ERROR;
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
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

bool Writes(const PGresult* result) {
    const std::string_view command = PQcmdStatus(const_cast<PGresult*>(result));
    return command.starts_with("INSERT") || command.starts_with("UPDATE") || command.starts_with("DELETE");
}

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
        PGconn* connection = db_.connection();
        const unsigned session = db_.EnsureSession();
        if (session != preparedIn_) {
            Check(connection, PQprepare(connection, name_.c_str(), sql_.c_str(), static_cast<int>(values_.size()),
                                        nullptr));
            preparedIn_ = session;
        }
        std::vector<const char*> pointers(values_.size(), nullptr);
        std::vector<int> lengths(values_.size(), 0);
        for (std::size_t i = 0; i < values_.size(); ++i) {
            if (values_[i]) {
                pointers[i] = values_[i]->c_str();
                lengths[i] = static_cast<int>(values_[i]->size());
            }
        }
        result_ = Check(connection, PQexecPrepared(connection, name_.c_str(), static_cast<int>(values_.size()),
                                                   pointers.data(), lengths.data(), formats_.data(), 0));
        if (Writes(result_.get())) {
            std::int64_t changed = 0;
            const std::string_view count = PQcmdTuples(result_.get());
            std::from_chars(count.data(), count.data() + count.size(), changed);
            db_.SetChanges(changed);
        }
    }

    PostgresDatabase& db_;
    std::string name_;
    std::string sql_;
    std::vector<std::optional<std::string>> values_;
    std::vector<int> formats_;
    Result result_;
    int row_ = -1;
    unsigned preparedIn_ = 0;
};

}  // namespace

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

PostgresDatabase::PostgresDatabase(const std::string& uri) : connection_(PQconnectdb(uri.c_str())) {
    if (connection_ == nullptr || PQstatus(connection_) != CONNECTION_OK) {
        const std::string message = connection_ ? PQerrorMessage(connection_) : "out of memory";
        PQfinish(connection_);
        connection_ = nullptr;
        throw DatabaseError("cannot connect to the PostgreSQL database: " + message, true);
    }
    // The server's notices (a ROLLBACK with nothing to roll back) are not
    // the operator's business.
    PQsetNoticeProcessor(connection_, [](void*, const char*) {}, nullptr);
    Run("SET client_encoding = 'UTF8'");
}

PostgresDatabase::~PostgresDatabase() {
    ForgetStatements();
    PQfinish(connection_);
}

unsigned PostgresDatabase::EnsureSession() {
    if (PQstatus(connection_) == CONNECTION_OK || InTransaction()) {
        return session_;
    }
    PQreset(connection_);
    if (PQstatus(connection_) != CONNECTION_OK) {
        throw Failure(connection_, nullptr);
    }
    return ++session_;
}

std::unique_ptr<PreparedStatement> PostgresDatabase::PrepareNew(std::string_view sql) {
    return std::make_unique<PostgresStatement>(*this, "s" + std::to_string(++statements_), sql);
}

void PostgresDatabase::Run(std::string_view script) {
    EnsureSession();
    Check(connection_, PQexec(connection_, std::string(script).c_str()));
}

bool PostgresDatabase::InTransaction() const {
    const auto status = PQtransactionStatus(connection_);
    return status == PQTRANS_INTRANS || status == PQTRANS_INERROR || status == PQTRANS_ACTIVE;
}

void PostgresDatabase::BeginWrite() { Run("BEGIN ISOLATION LEVEL READ COMMITTED"); }

void PostgresDatabase::EndWrite(bool commit) {
    if (!commit) {
        Run("ROLLBACK");
        return;
    }
    EnsureSession();
    const Result result = Check(connection_, PQexec(connection_, "COMMIT"));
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
