#pragma once

#include "server/config/options.h"
#include "server/log/logger.h"

namespace spellspin::server {

// `spellspin-server migrate`: brings both databases to the newest schema,
// copies every table from the SQLite file into the PostgreSQL database in one
// transaction, checks the counts and reports them; the exit status.
int RunMigration(const MigrateOptions& options, Logger& log);

}  // namespace spellspin::server
