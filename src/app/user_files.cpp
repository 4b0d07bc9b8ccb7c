#include "app/user_files.h"

#include "platform/files/paths.h"

namespace spellspin::app {

std::variant<UserFiles, std::string> UserFilesFor(const std::string& dataFlag, const std::string& storeFlag) {
    // Art is what this machine made of the game's files, not the player's:
    // it may go in a folder given for the run even when nothing else does.
    const std::string artStore = platform::JoinPath(dataFlag, "art");
    if (storeFlag == ":memory:") {
        return UserFiles{storeFlag, {}, dataFlag.empty() ? std::string{} : artStore};
    }
    const std::string dataDir = dataFlag.empty() ? platform::DefaultDataDir() : dataFlag;
    const std::string stateDir = dataFlag.empty() ? platform::DefaultStateDir() : dataFlag;
    if ((storeFlag.empty() && dataDir.empty()) || stateDir.empty()) {
        return std::string(
            "HOME is not set (or not an absolute path), so there is no folder for the settings and the log; "
            "give --data FOLDER, set SPELLSPIN_DATA, or use --store :memory:");
    }
    const std::string cacheDir = dataFlag.empty() ? platform::DefaultCacheDir() : dataFlag;
    return UserFiles{storeFlag.empty() ? platform::JoinPath(dataDir, "settings.sqlite3") : storeFlag,
                     platform::JoinPath(stateDir, "spellspin.log"),
                     cacheDir.empty() ? std::string{} : platform::JoinPath(cacheDir, "art")};
}

}  // namespace spellspin::app
