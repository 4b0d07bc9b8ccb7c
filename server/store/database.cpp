#include "server/store/database.h"

namespace spellspin::server {

Statement& Statement::BindValuesOf(const StatementCall& call) {
    int index = 0;
    for (const auto& value : call.values) {
        ++index;
        std::visit([this, index](const auto& v) { Bind(index, v); }, value);
    }
    return *this;
}

PreparedStatement& Database::Prepared(std::string_view sql) {
    auto found = statements_.find(std::string(sql));
    if (found == statements_.end()) {
        found = statements_.emplace(std::string(sql), PrepareNew(sql)).first;
    }
    return *found->second;
}

Statement Database::Prepare(std::string_view sql) { return Statement(Prepared(sql)); }

std::int64_t Database::RunCall(const StatementCall& call) {
    Prepare(call.sql).BindValuesOf(call).Run();
    return Changes();
}

// A statement that ends the transaction itself (SQLite rolls back on some
// errors of the disk) must not leave the calls after it to commit alone.
std::vector<std::int64_t> Database::CommitCalls(std::span<const StatementCall> calls) {
    WriteTransaction transaction(*this);
    std::vector<std::int64_t> changed;
    changed.reserve(calls.size());
    for (const StatementCall& call : calls) {
        changed.push_back(RunCall(call));
        if (!InTransaction()) {
            throw DatabaseError("the database ended the transaction before its commit");
        }
    }
    transaction.Commit();
    return changed;
}

WriteTransaction::WriteTransaction(Database& db) : db_(db), nested_(db.InTransaction()) {
    if (nested_) {
        db_.Prepare("SAVEPOINT part").Run();
    } else {
        db_.BeginWrite();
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
            db_.EndWrite(false);
        }
    } catch (const DatabaseError&) {
        // The back end has rolled back on its own after the error that brought us here.
    }
}

void WriteTransaction::Commit() {
    if (nested_) {
        db_.Prepare("RELEASE part").Run();
    } else {
        db_.EndWrite(true);
    }
    open_ = false;
}

}  // namespace spellspin::server
