#pragma once

#include "server/protocol/router.h"
#include "server/protocol/services.h"

namespace spellspin::server {

// Every request of the game, grouped by what they serve.
void AddGamePaths(Router& router, Services& services);

void AddTotalsPaths(Router& router, Services& services);
void AddBoardPaths(Router& router, Services& services);
void AddDailyPath(Router& router, Services& services);
void AddSocialPaths(Router& router, Services& services);
void AddEmailPaths(Router& router, Services& services);
void AddConfirmationLinkPath(Router& router, Services& services);

// The path of the link in the confirmation mail.
constexpr const char* kConfirmationPath = "/confirm_email";

}  // namespace spellspin::server
