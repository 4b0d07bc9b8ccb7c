#include "server/store/database.h"

namespace spellspin::server {

Statement Database::Prepare(std::string_view sql) {
    auto found = statements_.find(std::string(sql));
    if (found == statements_.end()) {
        found = statements_.emplace(std::string(sql), PrepareNew(sql)).first;
    }
    return Statement(*found->second);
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
