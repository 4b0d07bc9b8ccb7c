#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "server/store/database.h"

namespace spellspin::server {

// The stored value of a server setting, storing `candidate` first when there
// is none. Processes starting together on one file all get the same value.
std::vector<unsigned char> KeepFirst(Database& db, std::string_view name, std::span<const unsigned char> candidate);

}  // namespace spellspin::server
