#pragma once

#include <string>
#include <string_view>

namespace spellspin::platform {

// The user's data folder for the game (the settings store): SPELLSPIN_DATA,
// else the folder the build was configured with, else
// $XDG_DATA_HOME/spellspin, else ~/.local/share/spellspin; empty when there
// is no HOME to find it from.
std::string DefaultDataDir();

// The folder of the game's log: SPELLSPIN_DATA (which keeps all together),
// else $XDG_STATE_HOME/spellspin, else ~/.local/state/spellspin; empty
// without HOME.
std::string DefaultStateDir();

// The folder of what the game makes again when it is gone (rasterised art):
// SPELLSPIN_DATA, else $XDG_CACHE_HOME/spellspin, else ~/.cache/spellspin;
// empty without HOME.
std::string DefaultCacheDir();

// The places the game's data files (screens, art, theme files) may be, in
// the order they are tried.
struct ResourcePlaces {
    std::string fromEnvironment;  // SPELLSPIN_RESOURCES: used as given when set
    std::string program;          // the running program's file; empty when unknown
    std::string fromProgram;      // the installed folder relative to the program's folder
    std::string installed;        // the installed folder under the configured prefix
    std::string sourceTree;       // Resources/ of the source tree; empty in packaged builds
};

// The first of: SPELLSPIN_RESOURCES; Resources/ next to the program; the
// installed folder found from the program's folder (so a moved install tree
// still works); the installed folder under the prefix the build was
// configured with; the source tree (developer builds only). A folder counts
// when it holds screens/. When none does, the source tree's, else the last
// folder tried, so the error that follows names a path.
std::string FindResourcesDir(const ResourcePlaces& places);

// The places of this build and this run.
ResourcePlaces BuiltResourcePlaces();
std::string ResourcesDir();

// The file of a screen's layout in the screens folder: the screen's name
// without its spaces ("Game Over" is GameOver.json).
std::string ScreenFileName(std::string_view screenName);

std::string JoinPath(const std::string& a, const std::string& b);

}  // namespace spellspin::platform
