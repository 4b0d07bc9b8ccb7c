#pragma once

#include <functional>
#include <string>

#include "server/http/exchange.h"
#include "server/protocol/services.h"

namespace spellspin::server {

// A reply whose `work` runs on the hash pool and whose `finish` runs back on
// the request thread. When the pool is full the reply is "busy"; when the
// work throws, "server error". The connection is resumed in every case.
Deferred OffRequestThread(Services& services, std::function<void()> work, std::function<Reply()> finish);

// The reply `reply` makes of the rows `write` changed, once the write queue
// has committed it; "busy" when the queue is full or the write was undone
// (the database did not answer, or could not take it): nothing of it was
// stored, and asking again later may succeed. `key` names the account whose
// row the write changes.
Deferred QueuedWrite(Services& services, std::string key, StatementCall write,
                     std::function<Reply(std::int64_t changed)> reply);

}  // namespace spellspin::server
