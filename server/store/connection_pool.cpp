#include "server/store/connection_pool.h"

#include <chrono>

#include "server/store/migrations.h"
#include "server/store/postgres_database.h"
#include "server/store/sqlite_database.h"

namespace spellspin::server {

namespace {

constexpr std::int64_t kMaxJournalFrames = 16384;  // 64 MiB of 4 KiB pages

}  // namespace

ConnectionPool::ConnectionPool(std::string location)
    : location_(std::move(location)), dialect_(IsPostgresUri(location_) ? Dialect::Postgres : Dialect::Sqlite) {
    if (dialect_ == Dialect::Sqlite) {
        // SQLite's memory statistics take one process-wide mutex on every
        // allocation, which request threads would queue on; nothing reads
        // them. This only takes effect before SQLite's first use in the process.
        sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
    }
    Migrate(ForThisThread());
    if (dialect_ == Dialect::Sqlite) {
        checkpointer_ = std::thread([this] { Checkpoint(); });
    }
}

ConnectionPool::~ConnectionPool() {
    {
        std::lock_guard lock(stopMutex_);
        stopping_ = true;
    }
    stop_.notify_all();
    if (checkpointer_.joinable()) {
        checkpointer_.join();
    }
}

std::unique_ptr<Database> ConnectionPool::Open() {
    if (dialect_ == Dialect::Postgres) {
        return std::make_unique<PostgresDatabase>(location_);
    }
    return std::make_unique<SqliteDatabase>(location_, writeGate_);
}

Database& ConnectionPool::ForThisThread() {
    const auto id = std::this_thread::get_id();
    std::lock_guard lock(connectionsMutex_);
    auto& connection = connections_[id];
    if (!connection) {
        connection = Open();
    }
    return *connection;
}

void ConnectionPool::Checkpoint() {
    std::unique_lock lock(stopMutex_);
    while (!stop_.wait_for(lock, std::chrono::seconds(1), [this] { return stopping_; })) {
        try {
            CheckpointOnce();
        } catch (const DatabaseError&) {
            // Another process is checkpointing; the next second will do.
        }
    }
}

// A passive checkpoint never holds up a writer, but under writes without a
// pause it never catches up, and the journal would grow without end; past a
// size, one checkpoint holds the writer back for the few frames left and the
// journal starts afresh.
void ConnectionPool::CheckpointOnce() {
    Database& db = ForThisThread();
    std::int64_t frames = 0;
    {
        auto passive = db.Prepare("PRAGMA wal_checkpoint(PASSIVE)");
        if (passive.Step()) {
            frames = passive.Int(1);
        }
    }
    if (frames > kMaxJournalFrames) {
        db.Run("PRAGMA wal_checkpoint(RESTART)");
    }
}

}  // namespace spellspin::server
