#pragma once

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>

#include "server/log/logger.h"
#include "server/store/database.h"
#include "server/store/database_reach.h"
#include "server/store/file_sync.h"
#include "server/store/journal_gate.h"

namespace spellspin::server {

// One database connection per thread that asks for one, opened on first use
// and kept for the life of the pool. Opening the pool migrates the schema.
// The location is an SQLite file, or a PostgreSQL connection URI
// ("postgresql://…").
//
// A thread finds its own connection without a lock, and opening one holds
// no lock either, so a request thread never waits for another's query or
// connect. On PostgreSQL a read holds its request thread for a round trip to
// the server, so reads are served by many request threads at once, each on
// its own connection (--threads, by default one per processor), rather than
// by a few threads that would spend most of their time waiting.
//
// For SQLite, checkpoints (copying the journal into the database file, with
// its fsync) run on a thread of the pool's own, every 20 ms or back to back
// under steady writes, never inside a commit, so no write waits for the disk;
// the writer only keeps to their pace (see CheckpointOnce and JournalGate).
//
// For PostgreSQL, every connection that serves requests waits a bounded time
// for the server (see PostgresLimits); once one has given up, the others
// refuse at once, and a thread of the pool's own asks the server a few times
// a second until it answers again.
class ConnectionPool {
public:
    // `log`, when given, hears when the database stops and starts answering.
    explicit ConnectionPool(std::string location, Logger* log = nullptr);
    ~ConnectionPool();
    ConnectionPool(const ConnectionPool&) = delete;
    ConnectionPool& operator=(const ConnectionPool&) = delete;

    Database& ForThisThread();
    // For a writer about to gather a batch: waits, briefly, while the
    // writes are far ahead of the checkpoints (see JournalGate).
    void WaitForCheckpoints() {
        if (dialect_ == Dialect::Sqlite) {
            writeGate_.WaitWhileBehind();
        }
    }
    Dialect dialect() const { return dialect_; }

private:
    std::unique_ptr<Database> Open(bool bounded = true);
    Database& Find();
    void Checkpoint();
    // True when the next round should follow at once.
    bool CheckpointOnce();
    void WatchReach();

    std::string location_;
    Dialect dialect_;
    Logger* log_;
    // Tells this pool's connections in a thread's cache from those of a
    // pool that lived at the same address before.
    std::uint64_t serial_;
    DatabaseReach reach_;
    JournalGate writeGate_;
    std::mutex connectionsMutex_;
    std::unordered_map<std::thread::id, std::unique_ptr<Database>> connections_;
    std::mutex stopMutex_;
    std::condition_variable stop_;
    bool stopping_ = false;
    std::optional<FileSync> databaseFile_;  // SQLite's, synced by the checkpointer
    std::int64_t startedOverAt_ = -1;       // the journal's frames at the last whole RESTART
    std::thread checkpointer_;
    std::thread reachWatcher_;
};

}  // namespace spellspin::server
