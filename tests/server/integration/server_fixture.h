#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "backends.h"
#include "http_client.h"
#include "postgres_cluster.h"
#include "server_process.h"
#include "support/temp_folder.h"

namespace spellspin::server::testing {

using test_support::TempFolder;

// A server of its own for each test, on a fresh database of the back end of
// its parameter (a file in a fresh folder, or a PostgreSQL server of the
// test's own); its mail goes to the "outbox" folder of that folder.
class ServerTest : public ::testing::TestWithParam<Backend> {
protected:
    void SetUp() override { Start(); }

    void Start(std::vector<std::string> arguments = {});
    // The arguments that point a server at this test's database: the file,
    // or a configuration file naming the PostgreSQL database and its password.
    std::vector<std::string> DatabaseArguments();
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
    std::unique_ptr<PostgresCluster> cluster_;
    std::unique_ptr<ServerProcess> server_;
    std::unique_ptr<HttpClient> client_;
};

}  // namespace spellspin::server::testing
