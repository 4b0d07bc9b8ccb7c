/*
 * Gives a parameterised store test its own database, reached through a connection pool: a file in
 * a temporary folder for SQLite, or a database on a newly started cluster for PostgreSQL.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "backends.h"
#include "postgres_cluster.h"
#include "server/store/connection_pool.h"
#include "support/temp_folder.h"

namespace spellspin::server::testing {

using test_support::TempFolder;

// A fresh, migrated database for one test, on the back end of its parameter.
class StoreTest : public ::testing::TestWithParam<Backend> {
protected:
    StoreTest() {
        if (GetParam() == Backend::Postgres) {
            cluster_ = std::make_unique<PostgresCluster>();
            cluster_->CreateDatabase("store");
            pool_ = std::make_unique<ConnectionPool>(cluster_->UriWithPassword("store"));
        } else {
            pool_ = std::make_unique<ConnectionPool>(folder_.File("server.sqlite3"));
        }
    }

    Database& db() { return pool_->ForThisThread(); }
    ConnectionPool& pool() { return *pool_; }

    // Members are destroyed in reverse order, so the pool goes before the server or the folder
    // that it depends on.
    TempFolder folder_;
    std::unique_ptr<PostgresCluster> cluster_;
    std::unique_ptr<ConnectionPool> pool_;
};

}  // namespace spellspin::server::testing
