#include "server/store/connection_pool.h"

#include "server/store/migrations.h"

namespace spellspin::server {

ConnectionPool::ConnectionPool(std::string path) : path_(std::move(path)) { Migrate(ForThisThread()); }

Database& ConnectionPool::ForThisThread() {
    const auto id = std::this_thread::get_id();
    std::lock_guard lock(connectionsMutex_);
    auto& connection = connections_[id];
    if (!connection) {
        connection = std::make_unique<Database>(path_, writeGate_);
    }
    return *connection;
}

}  // namespace spellspin::server
