#include "board/daily_number.h"

#include <algorithm>

namespace spellspin::board {

namespace {

constexpr std::size_t kDigitsRead = 3;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int32_t DigitValue(char c) { return c - '0'; }

// The log takes single printable lines, whatever the store held.
std::string Printable(std::string_view text) {
    std::string shown(text);
    std::replace_if(
        shown.begin(), shown.end(), [](char c) { return c < ' ' || c > '~'; }, '?');
    return shown;
}

}  // namespace

DailyNumberReading ReadDailyGameString(std::string_view daily) {
    // A daily number that lost its leading zeros ("7" for 007) still names
    // the same game, so a short string is padded on the left.
    const std::string_view head = daily.substr(0, kDigitsRead);
    std::string digits(kDigitsRead - head.size(), '0');
    digits += head;
    if (!std::all_of(digits.begin(), digits.end(), IsDigit)) {
        return {std::nullopt, "daily game string starting \"" + Printable(head) +
                                  "\" has a non-digit among its first three characters;"
                                  " the game number is drawn at random"};
    }
    return {GameNumber{DigitValue(digits[0]), DigitValue(digits[1]) * 10 + DigitValue(digits[2])},
            {}};
}

std::string GameNumberText(GameNumber number) {
    return std::to_string(number.onset) + std::to_string(number.rime);
}

}  // namespace spellspin::board
