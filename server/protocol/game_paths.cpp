/*
 * Puts the handlers of each group of game requests on one router, all working on the same
 * services.
 */
#include "server/protocol/game_paths.h"

namespace spellspin::server {

void AddGamePaths(Router& router, Services& services) {
    AddTotalsPaths(router, services);
    AddBoardPaths(router, services);
    AddDailyPath(router, services);
    AddSocialPaths(router, services);
    AddEmailPaths(router, services);
    AddConfirmationLinkPath(router, services);
}

}  // namespace spellspin::server
