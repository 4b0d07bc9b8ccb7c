#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>

#include "server/store/database.h"

namespace spellspin::server {

// One database connection per thread that asks for one, opened on first use
// and kept for the life of the pool. Opening the pool migrates the schema.
// The location is an SQLite file, or a PostgreSQL connection URI
// ("postgresql://…").
//
// For SQLite, checkpoints (copying the journal into the database file, with
// its fsync) run once a second on a thread of the pool's own, never inside a
// commit, so no write waits for the disk.
class ConnectionPool {
public:
    explicit ConnectionPool(std::string location);
    ~ConnectionPool();
    ConnectionPool(const ConnectionPool&) = delete;
    ConnectionPool& operator=(const ConnectionPool&) = delete;

    Database& ForThisThread();
    Dialect dialect() const { return dialect_; }

private:
    std::unique_ptr<Database> Open();
    void Checkpoint();
    void CheckpointOnce();

    std::string location_;
    Dialect dialect_;
    std::mutex writeGate_;
    std::mutex connectionsMutex_;
    std::unordered_map<std::thread::id, std::unique_ptr<Database>> connections_;
    std::mutex stopMutex_;
    std::condition_variable stop_;
    bool stopping_ = false;
    std::thread checkpointer_;
};

}  // namespace spellspin::server
