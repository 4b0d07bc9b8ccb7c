/*
 * Reads and changes accounts in the players table, found by key. The enums pick from fixed SQL
 * strings, so column names never come from input, and the values are bound as parameters. Writes
 * run in a transaction and tell from the count of changed rows whether an account matched. The
 * static call builders hold the statements for counters and themes, which Write and AddTheme run
 * at once and other callers can queue.
 */
#include "server/store/players.h"

namespace spellspin::server {

namespace {

std::string_view ReadSql(Counter counter) {
    switch (counter) {
        case Counter::Jewels: return "SELECT jewels FROM players WHERE key = ?1";
        case Counter::Trophies: return "SELECT trophies FROM players WHERE key = ?1";
        case Counter::BestScore: return "SELECT best_score FROM players WHERE key = ?1";
    }
    // Reached only by a value outside the enum. The switch has no default, so a compiler can warn
    // when a new counter is left out.
    return {};
}

std::string_view WriteSql(Counter counter) {
    switch (counter) {
        case Counter::Jewels: return "UPDATE players SET jewels = ?2 WHERE key = ?1";
        case Counter::Trophies: return "UPDATE players SET trophies = ?2 WHERE key = ?1";
        // Comparing inside the statement means no earlier read can go stale. With 900 stored, a
        // write of 700 keeps 900; the row still counts as changed, so Write returns true.
        case Counter::BestScore: return "UPDATE players SET best_score = CASE WHEN best_score < ?2 THEN ?2 ELSE best_score END "
                                      "WHERE key = ?1";
    }
    return {};
}

std::string_view BoardSql(Ranking ranking) {
    switch (ranking) {
        case Ranking::Scores:
            // The order matches the index players_by_score, so the database can take the first
            // rows from it without sorting the table. The id settles ties.
            return "SELECT id, username, best_score FROM players WHERE best_score > 0 "
                   "ORDER BY best_score DESC, id LIMIT ?1";
        case Ranking::Trophies:
            return "SELECT id, username, trophies FROM players WHERE trophies > 0 "
                   "ORDER BY trophies DESC, id LIMIT ?1";
    }
    return {};
}

}  // namespace

// These words are stored in players.kind and must match its CHECK list, so a new kind needs a
// schema step too.
std::string_view KindName(PlayerKind kind) {
    switch (kind) {
        case PlayerKind::Email: return "email";
        case PlayerKind::Facebook: return "facebook";
        case PlayerKind::Apple: return "apple";
    }
    return {};
}

std::optional<std::int64_t> Players::Read(std::string_view key, Counter counter) {
    auto statement = db_.Prepare(ReadSql(counter));
    statement.Bind(1, key);
    // No row means no account, which callers can tell apart from an account whose counter is 0.
    if (!statement.Step()) {
        return std::nullopt;
    }
    return statement.Int(0);
}

bool Players::Write(std::string_view key, Counter counter, std::int32_t value) {
    WriteTransaction transaction(db_);
    const bool found = db_.RunCall(WriteCall(key, counter, value)) > 0;
    transaction.Commit();
    return found;
}

StatementCall Players::WriteCall(std::string_view key, Counter counter, std::int32_t value) {
    // The key is copied into the call, so a queued statement does not depend on the caller's
    // string. A negative value for jewels or trophies breaks the column's CHECK.
    return StatementCall{std::string(WriteSql(counter)), {std::string(key), std::int64_t{value}}};
}

std::optional<unsigned> Players::Themes(std::string_view key) {
    auto statement = db_.Prepare("SELECT themes FROM players WHERE key = ?1");
    statement.Bind(1, key);
    if (!statement.Step()) {
        return std::nullopt;
    }
    return static_cast<unsigned>(statement.Int(0));
}

bool Players::AddTheme(std::string_view key, int theme) {
    WriteTransaction transaction(db_);
    const bool found = db_.RunCall(AddThemeCall(key, theme)) > 0;
    transaction.Commit();
    return found;
}

// Themes are bits of one number: theme 3 is 8, and added to a stored 2 it gives 10. Adding it
// again leaves 10. The column's CHECK stops at 62, so theme 6, which is 64, does not fit.
StatementCall Players::AddThemeCall(std::string_view key, int theme) {
    return StatementCall{"UPDATE players SET themes = themes | ?2 WHERE key = ?1",
                         {std::string(key), std::int64_t{1} << theme}};
}

bool Players::Add(std::string_view key, PlayerKind kind, std::string_view username, std::int64_t now) {
    WriteTransaction transaction(db_);
    const bool added = Add(transaction, key, kind, username, now);
    transaction.Commit();
    return added;
}

// The transaction is not used here; asking for it makes the caller have one, and the commit stays
// with the caller.
bool Players::Add(const WriteTransaction&, std::string_view key, PlayerKind kind, std::string_view username,
                  std::int64_t now) {
    // The insert itself decides whether the key is free, with no separate check to race against.
    // Jewels, trophies, best score and themes start at the table's default of 0.
    db_.Prepare("INSERT INTO players (key, kind, username, created_at) VALUES (?1, ?2, ?3, ?4) "
                "ON CONFLICT (key) DO NOTHING")
        .Bind(1, key)
        .Bind(2, KindName(kind))
        .Bind(3, username)
        .Bind(4, now)
        .Run();
    return db_.Changes() > 0;
}

bool Players::KeyTaken(std::string_view key) {
    auto statement = db_.Prepare("SELECT 1 FROM players WHERE key = ?1");
    statement.Bind(1, key);
    return statement.Step();
}

// Unlike KeyTaken, this is false for a key bound to an account of another kind.
bool Players::Has(std::string_view key, PlayerKind kind) {
    auto statement = db_.Prepare("SELECT 1 FROM players WHERE key = ?1 AND kind = ?2");
    statement.Bind(1, key).Bind(2, KindName(kind));
    return statement.Step();
}

bool Players::Rename(std::string_view key, PlayerKind kind, std::string_view username) {
    WriteTransaction transaction(db_);
    // The kind is part of the match, so a key held by another kind of account changes no row and
    // gives false.
    db_.Prepare("UPDATE players SET username = ?3 WHERE key = ?1 AND kind = ?2")
        .Bind(1, key)
        .Bind(2, KindName(kind))
        .Bind(3, username)
        .Run();
    const bool found = db_.Changes() > 0;
    transaction.Commit();
    return found;
}

bool Players::NameTaken(std::string_view username) {
    // The index on username is not unique, so several rows may match and the first is enough.
    auto statement = db_.Prepare("SELECT 1 FROM players WHERE username = ?1 LIMIT 1");
    statement.Bind(1, username);
    return statement.Step();
}

std::vector<BoardRow> Players::Board(Ranking ranking, int limit) {
    auto statement = db_.Prepare(BoardSql(ranking));
    statement.Bind(1, limit);
    std::vector<BoardRow> rows;
    while (statement.Step()) {
        // Both board queries select id, name and value in this order, which a new ranking must
        // keep.
        rows.push_back(BoardRow{statement.Int(0), statement.Text(1), statement.Int(2)});
    }
    return rows;
}

}  // namespace spellspin::server
