#pragma once

#include <gtest/gtest.h>

#include "server/store/connection_pool.h"
#include "support/temp_folder.h"

namespace spellspin::server::testing {

using test_support::TempFolder;

// A fresh, migrated database file for one test.
class StoreTest : public ::testing::Test {
protected:
    StoreTest() : pool_(folder_.File("server.sqlite3")) {}

    Database& db() { return pool_.ForThisThread(); }

    TempFolder folder_;
    ConnectionPool pool_;
};

}  // namespace spellspin::server::testing
