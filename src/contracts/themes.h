#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace spellspin::contracts {

// Theme numbers as stored under "cur_theme", "cur_sound" and "theme".
inline constexpr int32_t kThemeCount = 6;
inline constexpr int32_t kNightTheme = 4;
inline constexpr std::array<std::string_view, kThemeCount> kThemeNames = {"Classic", "Bamboo", "Future",
                                                                          "Kids",    "Night",  "Techno"};

inline bool IsThemeNumber(int32_t theme) { return theme >= 0 && theme < kThemeCount; }

// A per-theme art or sound id: ThemedId("onset", 3, "Img") is "onsetKidsImg".
inline std::string ThemedId(std::string_view prefix, int32_t theme, std::string_view suffix = "") {
    return std::string(prefix) + std::string(kThemeNames.at(static_cast<std::size_t>(theme))) + std::string(suffix);
}

}  // namespace spellspin::contracts
