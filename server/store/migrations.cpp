/*
 * Holds the SQLite schema as a list of SQL steps and runs those a database has not had yet. The
 * schema version is simply the number of steps applied, kept in user_version. Migrate reads it,
 * runs the steps from that index on and stores the new count, all in one write transaction.
 */
#include "server/store/migrations.h"

#include <array>
#include <string>

namespace spellspin::server {

namespace {

// Step n brings the schema from version n to n + 1. Steps are only ever
// appended: a released step never changes.
constexpr std::array<std::string_view, 1> kSteps = {
    R"sql(
CREATE TABLE settings (
    name TEXT PRIMARY KEY,
    value BLOB NOT NULL
) WITHOUT ROWID;

-- Every account the game can name: the key is what the client sends as "id"
-- or "user_id" (an e-mail address, a Facebook id or an Apple token), byte for
-- byte, so the three kinds share one namespace and a key is bound once.
CREATE TABLE players (
    id INTEGER PRIMARY KEY,
    key TEXT NOT NULL UNIQUE,
    kind TEXT NOT NULL CHECK (kind IN ('email', 'facebook', 'apple')),
    username TEXT NOT NULL DEFAULT '',
    jewels INTEGER NOT NULL DEFAULT 0 CHECK (jewels BETWEEN 0 AND 2147483647),
    trophies INTEGER NOT NULL DEFAULT 0 CHECK (trophies BETWEEN 0 AND 2147483647),
    best_score INTEGER NOT NULL DEFAULT 0 CHECK (best_score BETWEEN 0 AND 2147483647),
    themes INTEGER NOT NULL DEFAULT 0 CHECK (themes BETWEEN 0 AND 62),
    created_at INTEGER NOT NULL
);
CREATE INDEX players_by_score ON players (best_score DESC, id);
CREATE INDEX players_by_trophies ON players (trophies DESC, id);
CREATE INDEX players_by_name ON players (username);

-- E-mail sign-ins. A row becomes a player when its address is confirmed; an
-- unconfirmed row whose link has expired no longer holds the address.
CREATE TABLE email_logins (
    email TEXT PRIMARY KEY,
    password_hash TEXT NOT NULL,
    verified INTEGER NOT NULL DEFAULT 0,
    token_hash BLOB UNIQUE,
    token_expires_at INTEGER NOT NULL DEFAULT 0,
    mail_sent_at INTEGER NOT NULL DEFAULT 0,
    created_at INTEGER NOT NULL
) WITHOUT ROWID;

-- Failed sign-ins and registrations, counted per account and per address.
CREATE TABLE attempts (
    scope INTEGER NOT NULL,
    subject TEXT NOT NULL,
    at INTEGER NOT NULL
);
CREATE INDEX attempts_by_subject ON attempts (scope, subject, at);
CREATE INDEX attempts_by_time ON attempts (at);

CREATE TABLE locks (
    scope INTEGER NOT NULL,
    subject TEXT NOT NULL,
    until INTEGER NOT NULL,
    PRIMARY KEY (scope, subject)
) WITHOUT ROWID;
)sql",
};

}  // namespace

// SQLite starts user_version at 0, so a new file reads as version 0 and gets every step.
int SchemaVersion(Database& db) {
    auto statement = db.Prepare("PRAGMA user_version");
    return statement.Step() ? static_cast<int>(statement.Int(0)) : 0;
}

// Follows from the list, so appending a step raises the version by itself; the one step there is
// gives 1.
int NewestSchemaVersion() { return static_cast<int>(kSteps.size()); }

void Migrate(Database& db) {
    WriteTransaction transaction(db);
    // Read only once the write transaction is open. A process that waited for another's migration
    // then sees the version that one stored; read earlier, it could be stale and the CREATE TABLE
    // statements would run twice and fail.
    const int version = SchemaVersion(db);
    // Refused before any step or version number is written, so a newer file is not marked with a
    // lower version.
    if (version > NewestSchemaVersion()) {
        throw DatabaseError("the database was written by a newer spellspin-server (schema version " +
                                std::to_string(version) + ", this program knows up to " +
                                std::to_string(NewestSchemaVersion()) + ")",
                            SQLITE_ERROR);
    }
    // The version is also the index of the next step: at version 0 step 0 runs, and at version 1
    // the loop does nothing.
    for (int step = version; step < NewestSchemaVersion(); ++step) {
        db.Run(kSteps[static_cast<std::size_t>(step)]);
    }
    // PRAGMA takes no bound values; the number comes from this program.
    db.Run("PRAGMA user_version = " + std::to_string(NewestSchemaVersion()));
    // SQLite keeps user_version under the transaction as well, so the tables and the number that
    // describes them appear together. A step that throws never gets this far.
    transaction.Commit();
}

}  // namespace spellspin::server
