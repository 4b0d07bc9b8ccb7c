#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace spellspin::game {

// What a screen reader says of the game, in the menu language stored under
// "lang" (English for any other number).
struct SpokenTexts {
    static std::string SecondsLeft(int32_t lang, int32_t seconds);
    static std::string WordMade(int32_t lang, std::string_view word, int32_t points);
    static std::string WordFailed(int32_t lang, std::string_view word, int32_t penalty);
    static std::string TitleBonus(int32_t lang, int32_t points);
    static std::string LevelReached(int32_t lang, int32_t level, int32_t seconds);
    static std::string TileReplaced(int32_t lang, std::string_view old, std::string_view now);
    // The end of a game: its score and what it won, jewels or trophies.
    static std::string GameEnded(int32_t lang, int32_t score, int32_t won, bool trophies);
};

}  // namespace spellspin::game
