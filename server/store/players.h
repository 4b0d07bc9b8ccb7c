#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "server/store/database.h"

namespace spellspin::server {

enum class PlayerKind { Email, Facebook, Apple };
enum class Counter { Jewels, Trophies, BestScore };
enum class Ranking { Scores, Trophies };

struct BoardRow {
    std::int64_t id = 0;
    std::string username;
    std::int64_t value = 0;
};

// The players table. Totals are only ever read and written for accounts that
// exist: a key nobody registered is never stored, whatever a client sends.
// Every write is one BEGIN IMMEDIATE transaction.
class Players {
public:
    explicit Players(Database& db) : db_(db) {}

    std::optional<std::int64_t> Read(std::string_view key, Counter counter);
    // Jewels and trophies are set, the best score only rises. False when there
    // is no such account.
    bool Write(std::string_view key, Counter counter, std::int32_t value);
    // The statement of that write, to queue; it changes no row when there
    // is no such account.
    static StatementCall WriteCall(std::string_view key, Counter counter, std::int32_t value);

    std::optional<unsigned> Themes(std::string_view key);
    bool AddTheme(std::string_view key, int theme);
    static StatementCall AddThemeCall(std::string_view key, int theme);

    // Binds a key to a new account; false when the key is already bound, to
    // an account of any kind. The second form joins the caller's transaction.
    bool Add(std::string_view key, PlayerKind kind, std::string_view username, std::int64_t now);
    bool Add(const WriteTransaction& within, std::string_view key, PlayerKind kind, std::string_view username,
             std::int64_t now);
    bool KeyTaken(std::string_view key);
    bool Has(std::string_view key, PlayerKind kind);
    bool Rename(std::string_view key, PlayerKind kind, std::string_view username);
    bool NameTaken(std::string_view username);

    // The best rows of a board, highest first; equal values in the order the
    // accounts were created. Rows at 0 are not on the board.
    std::vector<BoardRow> Board(Ranking ranking, int limit);

private:
    Database& db_;
};

std::string_view KindName(PlayerKind kind);

}  // namespace spellspin::server
