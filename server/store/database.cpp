#include "server/store/database.h"

namespace spellspin::server {

Statement Database::Prepare(std::string_view sql) {
    auto found = statements_.find(std::string(sql));
    if (found == statements_.end()) {
        found = statements_.emplace(std::string(sql), PrepareNew(sql)).first;
    }
    return Statement(*found->second);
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
