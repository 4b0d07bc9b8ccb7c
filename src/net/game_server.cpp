/*
 * Turns a path and query into a full URL on the configured game server and passes it to the web
 * requests service. The two functions differ only in the kind of continuation they take.
 */
#include "net/game_server.h"

#include <utility>

#include "platform/files/build_settings.h"
#include "platform/services.h"

namespace spellspin::net {

using platform::BuildSettings;
using platform::WebRequests;

void SendToGameServer(const platform::Services& services, const platform::OperationTarget& owner,
                      const std::string& target, WebRequests::Continuation then) {
    // A slash ending the configured address is dropped, so a target that begins with one doesn't
    // produce two in a row.
    const std::string base = platform::WithoutTrailingSlash(services.Get<BuildSettings>().serverUrl);
    services.Get<WebRequests>().Get(owner, base + target, std::move(then));
}

void FetchFromGameServer(const platform::Services& services, const platform::OperationTarget& owner,
                         const std::string& target, WebRequests::Outcome then) {
    const std::string base = platform::WithoutTrailingSlash(services.Get<BuildSettings>().serverUrl);
    services.Get<WebRequests>().Fetch(owner, base + target, std::move(then));
}

}  // namespace spellspin::net
