#include "app/user_files.h"

#include "platform/files/paths.h"

namespace spellspin::app {

std::variant<UserFiles, std::string> UserFilesFor(const std::string& dataFlag, const std::string& storeFlag) {
    if (storeFlag == ":memory:") {
        return UserFiles{storeFlag, {}};
    }
    const std::string dataDir = dataFlag.empty() ? platform::DefaultDataDir() : dataFlag;
    const std::string stateDir = dataFlag.empty() ? platform::DefaultStateDir() : dataFlag;
    if ((storeFlag.empty() && dataDir.empty()) || stateDir.empty()) {
        return std::string(
            "HOME is not set (or not an absolute path), so there is no folder for the settings and the log; "
            "give --data FOLDER, set SPELLSPIN_DATA, or use --store :memory:");
    }
    return UserFiles{storeFlag.empty() ? platform::JoinPath(dataDir, "settings.sqlite3") : storeFlag,
                     platform::JoinPath(stateDir, "spellspin.log")};
}

}  // namespace spellspin::app
