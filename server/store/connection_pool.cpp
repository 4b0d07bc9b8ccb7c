#include "server/store/connection_pool.h"

#include <chrono>

#include "server/store/migrations.h"
#include "server/store/postgres_database.h"
#include "server/store/sqlite_database.h"

namespace spellspin::server {

namespace {

constexpr auto kCheckpointInterval = std::chrono::milliseconds(20);
constexpr std::int64_t kMaxJournalFrames = 4096;  // 16 MiB of 4 KiB pages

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
    while (!stop_.wait_for(lock, kCheckpointInterval, [this] { return stopping_; })) {
        try {
            CheckpointOnce();
        } catch (const DatabaseError&) {
            // Another process is checkpointing; the next second will do.
        }
    }
}

// A passive checkpoint never holds up a writer. Run often, it copies the
// few frames written since the last one, so it keeps up with the writes.
// But under writes without a pause it never copies everything, and only then
// can the writer's next commit start the journal again from the top; so
// past a size, one more passive checkpoint runs while this process's writer
// waits at its gate, copying only the frames of the last few milliseconds.
// (A RESTART checkpoint instead held the write lock while it copied
// everything, and stalled every request queued behind it for as long.)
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
        const std::lock_guard gate(writeGate_);
        db.Run("PRAGMA wal_checkpoint(PASSIVE)");
    }
}

}  // namespace spellspin::server
