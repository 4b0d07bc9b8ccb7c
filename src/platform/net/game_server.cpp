/*
 * Joins the target to the server address from the build settings and passes the request to
 * WebRequests. Nothing is put between the two, so the target should bring its own leading slash.
 */
#include "platform/net/game_server.h"

#include <utility>

#include "platform/files/build_settings.h"
#include "platform/services.h"

namespace spellspin::platform {

void SendToGameServer(const Services& services, const OperationTarget& owner, const std::string& target,
                      WebRequests::Continuation then) {
    const std::string base = WithoutTrailingSlash(services.Get<BuildSettings>().serverUrl);
    services.Get<WebRequests>().Get(owner, base + target, std::move(then));
}

}  // namespace spellspin::platform
