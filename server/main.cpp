#include <iostream>
#include <variant>

#include "server/app/migrate_command.h"
#include "server/app/server_app.h"
#include "server/app/stop_signals.h"
#include "server/config/options.h"
#include "server/log/logger.h"

int main(int argc, char** argv) {
    using namespace spellspin::server;
    auto parsed = ParseOptions(argc, argv);
    if (const int* status = std::get_if<int>(&parsed)) {
        return *status;
    }
    Logger log(std::cerr);
    if (const auto* migrate = std::get_if<MigrateOptions>(&parsed)) {
        return RunMigration(*migrate, log);
    }
    BlockStopSignals();
    return RunServer(std::get<Options>(parsed), log);
}
