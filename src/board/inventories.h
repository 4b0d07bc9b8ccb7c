#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace spellspin::board {

using Inventory = std::vector<std::string>;

// The fourteen tile inventories. A tile drawn from list n (1-based) is worth n
// points; onsets[0] is onsetList1, rimes[6] is rimeList7.
struct Inventories {
    std::array<Inventory, 7> onsets;
    std::array<Inventory, 7> rimes;

    // The inventories every game screen is built with.
    static Inventories Standard();
};

// The title tiles open every board; together they spell the game's name.
inline constexpr std::string_view kTitleOnset = "sp";
inline constexpr std::string_view kTitleRime1 = "ell";
inline constexpr std::string_view kTitleRime2 = "in";
inline constexpr std::string_view kTitleOnsetValue = "2";
inline constexpr std::string_view kTitleRimeValue = "1";

}  // namespace spellspin::board
