/*
 * Turns a date into its six-digit string by wrapping the day number into 0 … 999999, shuffling it
 * with a keyed permutation and printing the result with leading zeros.
 */
#include "server/daily/daily_game.h"

#include <sodium.h>

#include <cstdio>

namespace spellspin::server {

namespace {

constexpr std::uint32_t kStrings = 1'000'000;  // six digits
constexpr unsigned kHalfBits = 10;             // two halves of 2^10 cover 0 … 1048575
constexpr std::uint32_t kHalfMask = (1u << kHalfBits) - 1;
constexpr unsigned kRounds = 6;

}  // namespace

// Hashes the round number and the two bytes of the half under the secret key, then keeps 10 of the
// first 16 bits. The round number makes the rounds differ, and splitting the half by hand keeps
// the result the same on any byte order.
std::uint32_t DailyGame::Round(unsigned round, std::uint32_t half) const {
    const unsigned char input[] = {static_cast<unsigned char>(round), static_cast<unsigned char>(half),
                                   static_cast<unsigned char>(half >> 8)};
    unsigned char output[crypto_generichash_BYTES_MIN];
    crypto_generichash(output, sizeof output, input, sizeof input, key_.data(), key_.size());
    return (static_cast<std::uint32_t>(output[0]) | static_cast<std::uint32_t>(output[1]) << 8) & kHalfMask;
}

// A Feistel network is a bijection on 0 … 2^20 − 1; walking its cycle until
// the value falls below 10^6 makes it one on 0 … 999999.
std::uint32_t DailyGame::Permute(std::uint32_t value) const {
    // The starting value must be below 10^6: its cycle then leads back to such a value, so the
    // loop ends. Only 48576 of the 1048576 values lie above, so one pass is usually enough.
    do {
        std::uint32_t left = value >> kHalfBits;
        std::uint32_t right = value & kHalfMask;
        for (unsigned round = 0; round < kRounds; ++round) {
            // The old right half is kept as the new left one, so each round can be undone whatever
            // Round returns.
            const std::uint32_t next = left ^ Round(round, right);
            left = right;
            right = next;
        }
        value = left << kHalfBits | right;
    } while (value >= kStrings);
    return value;
}

std::string DailyGame::ForDate(const CivilDate& date) const {
    const std::int64_t days = DaysSinceEpoch(date);
    // The remainder of a negative number is negative in C++, so the modulus is added: day -1
    // becomes 999999.
    const auto index = static_cast<std::uint32_t>(((days % kStrings) + kStrings) % kStrings);
    char text[8];
    std::snprintf(text, sizeof text, "%06u", static_cast<unsigned>(Permute(index)));
    return text;
}

}  // namespace spellspin::server
