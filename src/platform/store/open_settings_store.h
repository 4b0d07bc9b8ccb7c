#pragma once

#include <memory>
#include <string>

#include "platform/store/settings_store.h"

namespace spellspin::platform {

class Log;

// The store the programs use, opened at the engine's store path: ":memory:"
// for a store that ends with the program, else on a desktop the SQLite file
// at the path (sqlite_store.cpp) and in a browser the page's localStorage
// under the path as a prefix (backends/web/browser_store.cpp). Falls back to
// memory, with an error in the log, when the place cannot be used at all, so
// the game still starts.
std::unique_ptr<SettingsStore> OpenSettingsStore(const std::string& path, Log& log);

}  // namespace spellspin::platform
