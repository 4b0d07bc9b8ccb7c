/*
 * Gathers the server address, site address and data folder, letting a non-empty environment
 * variable win over the value compiled in.
 */
#include "platform/files/build_settings.h"

#include <cstdlib>

#include "platform/files/paths.h"

namespace spellspin::platform {

namespace {

std::string EnvironmentOr(const char* name, const char* built) {
    const char* value = std::getenv(name);
    return value != nullptr && value[0] != '\0' ? value : built;
}

}  // namespace

BuildSettings ConfiguredSettings() {
    return BuildSettings{WithoutTrailingSlash(EnvironmentOr("SPELLSPIN_SERVER", SPELLSPIN_SERVER_URL)),
                         EnvironmentOr("SPELLSPIN_SITE", SPELLSPIN_SITE_URL), DefaultDataDir()};
}

std::string WithoutTrailingSlash(std::string url) {
    // A run of slashes goes whole, and a text of nothing but slashes comes out empty.
    while (!url.empty() && url.back() == '/') {
        url.pop_back();
    }
    return url;
}

}  // namespace spellspin::platform
