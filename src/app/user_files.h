#pragma once

#include <string>
#include <variant>

namespace spellspin::app {

// The files a run of the game keeps for its player.
struct UserFiles {
    std::string storePath;  // the settings store, or ":memory:"
    std::string logFile;    // empty: no log file
    std::string artStore;   // rasterised art kept between starts; empty: none
};

// The store and the log of a run from its --data and --store (either may be
// empty). A --data folder holds all three; otherwise the store goes in the
// data folder, the log in the state folder and the art in the cache folder.
// An in-memory store keeps no log, nor art unless a --data folder is given. The error, when a folder is needed and there is no HOME to find it
// from, says what to give instead.
std::variant<UserFiles, std::string> UserFilesFor(const std::string& dataFlag, const std::string& storeFlag);

}  // namespace spellspin::app
