#pragma once

#include <string>

namespace spellspin::platform {

// The user's data folder for the game: SPELLSPIN_DATA, else the folder the
// build was configured with, else $XDG_DATA_HOME/spellspin, else
// ~/.local/share/spellspin.
std::string DefaultDataDir();

// The folder of the game's data files (screens, art, theme files):
// SPELLSPIN_RESOURCES, else the folder the build was configured with.
std::string ResourcesDir();

std::string JoinPath(const std::string& a, const std::string& b);

}  // namespace spellspin::platform
