/*
 * Copies the server's tables row by row between two databases, which may use different back ends.
 * ServerTables lists the tables and columns, and CopyRows builds its SQL from that list and moves
 * each value by its Kind. CopyTables does the target's work in one write transaction, so an
 * exception at any table rolls back everything written before it.
 */
#include "server/store/copy_tables.h"

#include <array>

#include "server/store/migrations.h"

namespace spellspin::server {

namespace {

enum class Kind { Int, Text, Bytes };

struct Column {
    const char* name;
    Kind kind;
};

struct Table {
    const char* name;
    std::vector<Column> columns;
};

// Every table of the newest schema, and how each column's values travel;
// the accounts come second.
std::array<Table, 4> ServerTables() {
    return {{
        {"settings", {{"name", Kind::Text}, {"value", Kind::Bytes}}},
        {"players",
         {{"id", Kind::Int}, {"key", Kind::Text}, {"kind", Kind::Text}, {"username", Kind::Text},
          {"jewels", Kind::Int}, {"trophies", Kind::Int}, {"best_score", Kind::Int}, {"themes", Kind::Int},
          {"created_at", Kind::Int}}},
        {"email_logins",
         {{"email", Kind::Text}, {"password_hash", Kind::Text}, {"verified", Kind::Int}, {"token_hash", Kind::Bytes},
          {"token_expires_at", Kind::Int}, {"mail_sent_at", Kind::Int}, {"created_at", Kind::Int}}},
        {"attempt_counts",
         {{"scope", Kind::Int}, {"subject", Kind::Text}, {"attempts", Kind::Int}, {"window_start", Kind::Int},
          {"locked_until", Kind::Int}}},
    }};
}

std::int64_t RowCount(Database& db, const Table& table) {
    auto statement = db.Prepare(std::string("SELECT count(*) FROM ") + table.name);
    statement.Step();
    return statement.Int(0);
}

// The column list fixes the order on both sides; for settings the insert reads "INSERT INTO
// settings (name, value) VALUES (?1, ?2)".
void CopyRows(Database& from, Database& to, const Table& table) {
    std::string names;
    std::string places;
    for (std::size_t i = 0; i < table.columns.size(); ++i) {
        names += (i ? ", " : "") + std::string(table.columns[i].name);
        places += (i ? ", ?" : "?") + std::to_string(i + 1);
    }
    auto rows = from.Prepare("SELECT " + names + " FROM " + table.name);
    const std::string insert = "INSERT INTO " + std::string(table.name) + " (" + names + ") VALUES (" + places + ")";
    while (rows.Step()) {
        // The connection keeps the prepared statement by its text, so this only starts a new use,
        // whose end clears the values bound for this row.
        auto row = to.Prepare(insert);
        for (std::size_t i = 0; i < table.columns.size(); ++i) {
            const int column = static_cast<int>(i);
            const int place = column + 1;
            // Checked before the typed reads, so that a NULL arrives as NULL and not as a zero or
            // an empty value.
            if (rows.IsNull(column)) {
                row.BindNull(place);
                continue;
            }
            switch (table.columns[i].kind) {
                case Kind::Int: row.Bind(place, rows.Int(column)); break;
                case Kind::Text: row.Bind(place, rows.Text(column)); break;
                case Kind::Bytes: row.BindBlob(place, rows.Blob(column)); break;
            }
        }
        row.Run();
    }
}

}  // namespace

std::vector<CopiedTable> CopyTables(Database& from, Database& to) {
    // One column list serves both databases, so their schemas have to match before anything is
    // written.
    if (SchemaVersion(from) != SchemaVersion(to)) {
        throw DatabaseError("the two databases are at different schema versions");
    }
    const auto tables = ServerTables();
    WriteTransaction transaction(to);
    if (RowCount(to, tables[1]) != 0) {
        throw DatabaseError("the target database already holds accounts; copy into an empty one");
    }
    // The target's own settings (a daily secret made at its first start)
    // give way to the source's, which the players' days were built from.
    to.Prepare("DELETE FROM settings").Run();
    // Rows left here could collide with copied ones on scope and subject, and would upset the row
    // count check below.
    to.Prepare("DELETE FROM attempt_counts").Run();
    std::vector<CopiedTable> copied;
    for (const Table& table : tables) {
        CopyRows(from, to, table);
        // The source is counted after its rows were read, so rows added to it in between make the
        // counts differ and the copy fail. Only numbers of rows are compared, not their contents.
        const std::int64_t rows = RowCount(from, table);
        if (RowCount(to, table) != rows) {
            throw DatabaseError(std::string("the copy of ") + table.name + " does not hold every row");
        }
        copied.push_back(CopiedTable{table.name, rows});
    }
    // Inserting explicit ids does not advance the sequence. The false makes the given value the
    // next one handed out: 42 after a highest id of 41, or 1 when no players were copied.
    if (to.dialect() == Dialect::Postgres) {
        // New accounts go on numbering after the copied ones.
        to.Run("SELECT setval(pg_get_serial_sequence('players', 'id'), "
               "(SELECT coalesce(max(id), 0) + 1 FROM players), false)");
    }
    transaction.Commit();
    return copied;
}

}  // namespace spellspin::server
