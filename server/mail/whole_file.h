#pragma once

#include <string>

namespace spellspin::server {

// Writes `text` to `path`, readable by its owner alone, whole or not at all:
// under a temporary name first, synced, then renamed. False (with errno set)
// when it could not.
bool WriteWholeFile(const std::string& path, const std::string& text);

}  // namespace spellspin::server
