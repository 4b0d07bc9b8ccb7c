#include "platform/files/paths.h"

#include <cstdlib>
#include <filesystem>

#ifndef SPELLSPIN_DATA_DIR
#define SPELLSPIN_DATA_DIR ""
#endif
#ifndef SPELLSPIN_RESOURCES_DIR
#define SPELLSPIN_RESOURCES_DIR "Resources"
#endif

namespace spellspin::platform {

namespace {
std::string Env(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::string(value) : std::string{};
}
}  // namespace

std::string DefaultDataDir() {
    if (auto dir = Env("SPELLSPIN_DATA"); !dir.empty()) {
        return dir;
    }
    if (std::string built = SPELLSPIN_DATA_DIR; !built.empty()) {
        return built;
    }
    if (auto xdg = Env("XDG_DATA_HOME"); !xdg.empty()) {
        return JoinPath(xdg, "spellspin");
    }
    if (auto home = Env("HOME"); !home.empty()) {
        return JoinPath(home, ".local/share/spellspin");
    }
    return ".spellspin";
}

std::string ResourcesDir() {
    if (auto dir = Env("SPELLSPIN_RESOURCES"); !dir.empty()) {
        return dir;
    }
    return SPELLSPIN_RESOURCES_DIR;
}

std::string JoinPath(const std::string& a, const std::string& b) {
    return (std::filesystem::path(a) / b).string();
}

}  // namespace spellspin::platform
