#include <iostream>
#include <variant>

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
    BlockStopSignals();
    Logger log(std::cerr);
    return RunServer(std::get<Options>(parsed), log);
}
