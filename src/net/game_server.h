#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "contracts/request_url.h"
#include "contracts/server_endpoints.h"
#include "platform/net/web_requests.h"

namespace spellspin::platform {
class Services;
}

namespace spellspin::net {

// The game's requests, on the engine's generic ones.

// Sends a path and query to the game server whose address the build settings
// hold, as a reply task of `owner`. The continuation runs once, with the body
// or the empty text; the URL is never logged, since it can carry a password
// or an identity token.
void SendToGameServer(const platform::Services& services, const platform::OperationTarget& owner,
                      const std::string& target, platform::WebRequests::Continuation then);

// The same, for a caller that tells a failed request (nothing) from an
// empty answer.
void FetchFromGameServer(const platform::Services& services, const platform::OperationTarget& owner,
                         const std::string& target, platform::WebRequests::Outcome then);

// One request of an endpoint, its values given in the order of its keys.
template <std::size_t N>
void SendRequest(const platform::Services& services, const platform::OperationTarget& owner,
                 const contracts::Endpoint<N>& endpoint, const std::array<std::string_view, N>& values,
                 platform::WebRequests::Continuation then) {
    SendToGameServer(services, owner, contracts::RequestTarget(endpoint, values), std::move(then));
}

template <std::size_t N>
void FetchRequest(const platform::Services& services, const platform::OperationTarget& owner,
                  const contracts::Endpoint<N>& endpoint, const std::array<std::string_view, N>& values,
                  platform::WebRequests::Outcome then) {
    FetchFromGameServer(services, owner, contracts::RequestTarget(endpoint, values), std::move(then));
}

}  // namespace spellspin::net
