#include "server/protocol/deferred_replies.h"

#include <atomic>
#include <memory>
#include <optional>

#include "server/protocol/replies.h"

namespace spellspin::server {

Deferred OffRequestThread(Services& services, std::function<void()> work, std::function<Reply()> finish) {
    auto failed = std::make_shared<std::atomic<bool>>(false);
    Deferred deferred;
    deferred.start = [&services, failed, work = std::move(work)](std::function<void()> resume) -> std::optional<Reply> {
        const bool taken = services.hashPool.Submit([&services, failed, work, resume] {
            try {
                work();
            } catch (const std::exception& error) {
                services.log.Error(std::string("password work failed: ") + error.what());
                failed->store(true);
            }
            resume();
        });
        if (!taken) {
            return replies::Busy();
        }
        return std::nullopt;
    };
    deferred.finish = [failed, finish = std::move(finish)] {
        return failed->load() ? replies::ServerError() : finish();
    };
    return deferred;
}

Deferred QueuedWrite(Services& services, std::string key, StatementCall write,
                     std::function<Reply(std::int64_t changed)> reply) {
    // Written on the writer's thread before it resumes the connection, read
    // on the request thread after.
    auto changed = std::make_shared<std::optional<std::int64_t>>();
    Deferred deferred;
    deferred.start = [&services, changed, key = std::move(key),
                      write = std::move(write)](std::function<void()> resume) -> std::optional<Reply> {
        const bool taken = services.writes.Submit(write,
                                                  [changed, resume](std::optional<std::int64_t> rows) {
                                                      *changed = rows;
                                                      resume();
                                                  },
                                                  key);
        if (!taken) {
            return replies::Busy();
        }
        return std::nullopt;
    };
    deferred.finish = [changed, reply = std::move(reply)] { return *changed ? reply(**changed) : replies::Busy(); };
    return deferred;
}

}  // namespace spellspin::server
