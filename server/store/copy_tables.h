#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "server/store/database.h"

namespace spellspin::server {

struct CopiedTable {
    std::string name;
    std::int64_t rows = 0;
};

// Copies every table of the server from one database into another at the
// same schema version, in one transaction of the target's, and checks that
// each table holds as many rows on both sides before it commits. The target
// must hold no accounts yet; on any error it is left as it was.
std::vector<CopiedTable> CopyTables(Database& from, Database& to);

}  // namespace spellspin::server
