#pragma once

#include "server/config/options.h"
#include "server/log/logger.h"

namespace spellspin::server {

// Opens the database, starts serving, prints the listening line, and runs
// until SIGINT or SIGTERM; the exit status. Stop signals must already be
// blocked (BlockStopSignals).
int RunServer(const Options& options, Logger& log);

}  // namespace spellspin::server
