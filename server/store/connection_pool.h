#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>

#include "server/store/database.h"

namespace spellspin::server {

// One database connection per thread that asks for one, opened on first use
// and kept for the life of the pool. Opening the pool migrates the schema.
class ConnectionPool {
public:
    explicit ConnectionPool(std::string path);

    Database& ForThisThread();

private:
    std::string path_;
    std::mutex writeGate_;
    std::mutex connectionsMutex_;
    std::unordered_map<std::thread::id, std::unique_ptr<Database>> connections_;
};

}  // namespace spellspin::server
