#include "server/protocol/deferred_replies.h"

#include <atomic>
#include <memory>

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

Deferred QueuedWrite(Services& services, std::string key, std::function<Reply(Database&)> write) {
    auto reply = std::make_shared<Reply>();
    auto committed = std::make_shared<std::atomic<bool>>(false);
    Deferred deferred;
    deferred.start = [&services, reply, committed, key = std::move(key),
                      write = std::move(write)](std::function<void()> resume) -> std::optional<Reply> {
        const bool taken = services.writes.Submit([reply, write](Database& db) { *reply = write(db); },
                                                  [committed, resume](bool done) {
                                                      committed->store(done);
                                                      resume();
                                                  },
                                                  key);
        if (!taken) {
            return replies::Busy();
        }
        return std::nullopt;
    };
    deferred.finish = [reply, committed] { return committed->load() ? *reply : replies::Busy(); };
    return deferred;
}

}  // namespace spellspin::server
