#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "http_client.h"
#include "server_process.h"
#include "support/temp_folder.h"

namespace spellspin::server::testing {

using test_support::TempFolder;

// A server of its own for each test, on a fresh database in a fresh folder;
// its mail goes to the "outbox" folder beside the database.
class ServerTest : public ::testing::Test {
protected:
    void SetUp() override { Start(); }

    void Start(std::vector<std::string> arguments = {});
    std::string DatabasePath() const { return folder_.File("server.sqlite3"); }
    std::string OutboxPath() const { return folder_.File("outbox"); }

    HttpResult Get(const std::string& path, const QueryPairs& pairs = {}) { return client_->Get(path, pairs); }
    std::string Body(const std::string& path, const QueryPairs& pairs = {}) { return Get(path, pairs).body; }

    // Registers a Facebook account (the quickest way to an account).
    void AddPlayer(const std::string& key, const std::string& name = "");

    // The messages in the outbox, oldest first, and the link of the last one.
    std::vector<std::string> Mails() const;
    std::string LastLink() const;

    // The path and query of a link to this server, for the client.
    std::string Target(const std::string& link) const;

    TempFolder folder_;
    std::unique_ptr<ServerProcess> server_;
    std::unique_ptr<HttpClient> client_;
};

}  // namespace spellspin::server::testing
