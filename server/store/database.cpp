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
    WriteTransaction transaction(*this, WriteTransaction::Parts::WholeOnly);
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

WriteTransaction::WriteTransaction(Database& db, Parts parts)
    : db_(db),
      kind_(!db.InTransaction() ? Kind::Outermost : db.wholeOnly_ ? Kind::Part : Kind::Savepoint) {
    switch (kind_) {
        case Kind::Outermost:
            db_.BeginWrite();
            db_.wholeOnly_ = parts == Parts::WholeOnly;
            db_.partUndone_ = false;
            break;
        case Kind::Savepoint: db_.Prepare("SAVEPOINT part").Run(); break;
        case Kind::Part: break;
    }
    open_ = true;
}

WriteTransaction::~WriteTransaction() {
    if (!open_) {
        return;
    }
    try {
        switch (kind_) {
            case Kind::Outermost:
                db_.wholeOnly_ = false;
                db_.EndWrite(false);
                break;
            case Kind::Savepoint:
                db_.Prepare("ROLLBACK TO part").Run();
                db_.Prepare("RELEASE part").Run();
                break;
            case Kind::Part: db_.partUndone_ = true; break;
        }
    } catch (const DatabaseError&) {
        // The back end has rolled back on its own after the error that brought us here.
    }
}

void WriteTransaction::Commit() {
    switch (kind_) {
        case Kind::Outermost:
            if (db_.partUndone_) {
                throw DatabaseError("a part of the transaction failed, so none of it is kept");
            }
            db_.EndWrite(true);
            db_.wholeOnly_ = false;
            break;
        case Kind::Savepoint: db_.Prepare("RELEASE part").Run(); break;
        case Kind::Part: break;
    }
    open_ = false;
}

}  // namespace spellspin::server
