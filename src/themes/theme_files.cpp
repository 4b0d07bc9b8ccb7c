/*
 * Builds the path of each theme's settings file and imports the whole set, one slot per theme
 * number.
 */
#include "themes/theme_files.h"

#include "platform/files/paths.h"
#include "themes/xml_utils.h"

namespace spellspin::themes {

std::string ThemeFilePath(const std::string& resources, int32_t theme) {
    // at() throws for a number outside the table; a negative one turns into a huge index in the
    // cast and throws too.
    const std::string folder = std::string(contracts::kThemeNames.at(static_cast<std::size_t>(theme))) + ".zorvanetheme";
    return platform::JoinPath(platform::JoinPath(resources, folder), "ThemeSettings.xml");
}

ThemeRecords ImportThemeFiles(const std::string& resources, platform::Log& log) {
    // Bamboo, Classic, Future, Night, Kids, Techno.
    constexpr std::array<int32_t, contracts::kThemeCount> kImportOrder{1, 0, 2, 4, 3, 5};
    ThemeRecords records;
    for (const int32_t theme : kImportOrder) {
        // The slot follows the theme number, not the turn: Night is read fourth but lands in slot
        // 4, after Kids in slot 3.
        records.at(static_cast<std::size_t>(theme)) = XMLUtils::ImportXml<Theme>(ThemeFilePath(resources, theme), log);
    }
    return records;
}

}  // namespace spellspin::themes
