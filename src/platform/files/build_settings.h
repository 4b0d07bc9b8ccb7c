#pragma once

#include <string>

namespace spellspin::platform {

// The addresses and the folder the build was configured with (CMake cache
// variables SPELLSPIN_SERVER_URL, SPELLSPIN_SITE_URL, SPELLSPIN_DATA_DIR),
// each overridden by its environment variable; a program's flags override
// both.
struct BuildSettings {
    std::string serverUrl;  // the game server, without a trailing slash
    std::string siteUrl;    // the maker's web site, opened by the menu logo
    std::string dataDir;    // the settings store and the log
};

// SPELLSPIN_SERVER, SPELLSPIN_SITE and SPELLSPIN_DATA, else the build's values.
BuildSettings ConfiguredSettings();

// The server's address as requests are built on it: no trailing slash.
std::string WithoutTrailingSlash(std::string url);

}  // namespace spellspin::platform
