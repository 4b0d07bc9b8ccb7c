/*
 * Decides where the program keeps its data, state and cache and where it looks for its resources,
 * and builds file names and paths. Each folder lookup takes a non-empty environment variable
 * first; the writable folders then fall back to the XDG base directories, the resources to a list
 * of candidate places. Gathering those candidates is kept apart from searching them, so the search
 * depends on its argument and the file system alone.
 */
#include "platform/files/paths.h"

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "contracts/base_dirs.h"

#ifndef SPELLSPIN_DATA_DIR
#define SPELLSPIN_DATA_DIR ""
#endif
// Only developer builds know their source tree: a packaged program that
// cannot find its installed files fails, naming them, rather than working on
// the machine it was built on alone.
#ifndef SPELLSPIN_SOURCE_RESOURCES_DIR
#define SPELLSPIN_SOURCE_RESOURCES_DIR ""
#endif
#ifndef SPELLSPIN_INSTALLED_RESOURCES_DIR
#define SPELLSPIN_INSTALLED_RESOURCES_DIR ""
#endif
#ifndef SPELLSPIN_RESOURCES_FROM_PROGRAM
#define SPELLSPIN_RESOURCES_FROM_PROGRAM "../share/spellspin/Resources"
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
    // Only the data folder has a value from the build; state and cache go straight from the
    // variable to XDG.
    if (std::string built = SPELLSPIN_DATA_DIR; !built.empty()) {
        return built;
    }
    return contracts::XdgFolder("XDG_DATA_HOME", ".local/share", "spellspin").value_or(std::string{});
}

std::string DefaultStateDir() {
    if (auto dir = Env("SPELLSPIN_DATA"); !dir.empty()) {
        return dir;
    }
    return contracts::XdgFolder("XDG_STATE_HOME", ".local/state", "spellspin").value_or(std::string{});
}

std::string DefaultCacheDir() {
    if (auto dir = Env("SPELLSPIN_DATA"); !dir.empty()) {
        return dir;
    }
    return contracts::XdgFolder("XDG_CACHE_HOME", ".cache", "spellspin").value_or(std::string{});
}

std::string FindResourcesDir(const ResourcePlaces& places) {
    if (!places.fromEnvironment.empty()) {
        return places.fromEnvironment;
    }
    namespace fs = std::filesystem;
    std::vector<fs::path> tried;
    if (!places.program.empty()) {
        const fs::path folder = fs::path(places.program).parent_path();
        tried.push_back(folder / "Resources");
        if (!places.fromProgram.empty()) {
            // Resolves the ".." in the text alone: a program in /usr/bin with the default above
            // gives /usr/share/spellspin/Resources.
            tried.push_back((folder / places.fromProgram).lexically_normal());
        }
    }
    if (!places.installed.empty()) {
        tried.push_back(places.installed);
    }
    for (const fs::path& dir : tried) {
        std::error_code ec;
        // A folder counts only if it holds "screens"; the error code keeps an unreadable place
        // from throwing, so the next one is tried.
        if (fs::is_directory(dir / "screens", ec)) {
            return dir.string();
        }
    }
    if (!places.sourceTree.empty() || tried.empty()) {
        return places.sourceTree;
    }
    // Nothing matched, so the last place tried is returned although it failed the check, which
    // gives the caller a path to name.
    return tried.back().string();
}

ResourcePlaces BuiltResourcePlaces() {
    std::error_code ec;
    // Linux names the running program here; elsewhere the program's own
    // folder is simply not among the places.
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ResourcePlaces{Env("SPELLSPIN_RESOURCES"), ec ? std::string{} : program.string(),
                          SPELLSPIN_RESOURCES_FROM_PROGRAM, SPELLSPIN_INSTALLED_RESOURCES_DIR,
                          SPELLSPIN_SOURCE_RESOURCES_DIR};
}

std::string ResourcesDir() { return FindResourcesDir(BuiltResourcePlaces()); }

std::string ScreenFileName(std::string_view screenName) {
    std::string file;
    for (char c : screenName) {
        // Spaces are dropped, so "Main Menu" becomes "MainMenu.json".
        if (c != ' ') {
            file += c;
        }
    }
    return file + ".json";
}

std::string JoinPath(const std::string& a, const std::string& b) {
    // An absolute second path replaces the first instead of being appended to it.
    return (std::filesystem::path(a) / b).string();
}

}  // namespace spellspin::platform
