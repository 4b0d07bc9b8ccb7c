#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "server/daily/calendar.h"

namespace spellspin::server {

// The daily challenge's game string: six decimal digits, the same for every
// player on a date. The day's number goes through a keyed permutation of
// 0 … 999999, so no two days within 2,700 years share a string, and without
// the server's secret nobody can tell tomorrow's string from today's.
class DailyGame {
public:
    static constexpr std::size_t kKeyBytes = 32;
    using Key = std::array<unsigned char, kKeyBytes>;

    explicit DailyGame(const Key& key) : key_(key) {}

    std::string ForDate(const CivilDate& date) const;

private:
    std::uint32_t Permute(std::uint32_t value) const;
    std::uint32_t Round(unsigned round, std::uint32_t half) const;

    Key key_;
};

}  // namespace spellspin::server
