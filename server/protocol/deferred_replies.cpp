#include "server/protocol/off_thread.h"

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

}  // namespace spellspin::server
