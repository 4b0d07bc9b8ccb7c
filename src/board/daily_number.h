#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace spellspin::board {

// The two parts of the game number shown on the board: the onset number
// (0 to 9) and the rime number (0 to 99).
struct GameNumber {
    int32_t onset = 0;
    int32_t rime = 0;

    friend bool operator==(const GameNumber&, const GameNumber&) = default;
};

// The outcome of reading a daily game string: the numbers, or nothing and a
// one-line reason for the log (the dealing then draws the numbers at random,
// as outside a daily challenge).
struct DailyNumberReading {
    std::optional<GameNumber> number;
    std::string problem;
};

// Reads the daily game string: the first character is the onset number, the
// second and third together the rime number ("307" is 3 and 7); characters
// after the third are ignored ("12345" is 1 and 23). A string shorter than
// three characters reads as if padded on the left with zeros to three: "7" is
// 0 and 7, "42" is 0 and 42, and the empty string is "000", 0 and 0. A
// non-digit among the first three characters gives no numbers.
DailyNumberReading ReadDailyGameString(std::string_view daily);

// The game-number text: the onset number in decimal followed directly by the
// rime number in decimal, unpadded: 3 and 7 give "37", 3 and 42 give "342",
// 0 and 5 give "05".
std::string GameNumberText(GameNumber number);

}  // namespace spellspin::board
