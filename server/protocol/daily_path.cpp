#include "contracts/server_endpoints.h"
#include "server/protocol/game_paths.h"
#include "server/protocol/replies.h"
#include "server/protocol/values.h"

namespace spellspin::server {

void AddDailyPath(Router& router, Services& services) {
    router.Add(std::string(contracts::kDailyGame.path), [&services](const Request& request) -> Outcome {
        const auto date = Date(request.query.Get(contracts::query::kDate));
        if (!date) {
            return replies::BadRequest();
        }
        return replies::Text(services.daily.ForDate(*date));
    });
}

}  // namespace spellspin::server
