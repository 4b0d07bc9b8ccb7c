#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "contracts/themes.h"
#include "themes/theme_records.h"

namespace spellspin::platform {
class Log;
}

namespace spellspin::themes {

// The settings file of theme `theme` (0 to 5) in the resources folder
// `resources`: "<resources>/<Theme>.zorvanetheme/ThemeSettings.xml".
std::string ThemeFilePath(const std::string& resources, int32_t theme);

// The six records by theme number; a file that failed to import leaves its
// slot empty.
using ThemeRecords = std::array<std::unique_ptr<Theme>, contracts::kThemeCount>;

// Imports the six files one after another in the order Bamboo, Classic,
// Future, Night, Kids, Techno; a failure is logged and the others still run.
ThemeRecords ImportThemeFiles(const std::string& resources, platform::Log& log);

}  // namespace spellspin::themes
