/*
 * Inserts a setting unless its name is taken, then reads back the stored value inside the same
 * write transaction, so an earlier value wins over the candidate.
 */
#include "server/store/settings_table.h"

namespace spellspin::server {

std::vector<unsigned char> KeepFirst(Database& db, std::string_view name, std::span<const unsigned char> candidate) {
    WriteTransaction transaction(db);
    db.Prepare("INSERT INTO settings (name, value) VALUES (?1, ?2) ON CONFLICT (name) DO NOTHING")
        .Bind(1, name)
        .BindBlob(2, candidate)
        .Run();
    std::vector<unsigned char> value;
    {
        // The block ends the statement's life before the commit.
        auto statement = db.Prepare("SELECT value FROM settings WHERE name = ?1");
        statement.Bind(1, name);
        statement.Step();
        value = statement.Blob(0);
    }
    transaction.Commit();
    return value;
}

}  // namespace spellspin::server
