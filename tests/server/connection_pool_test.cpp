#include "server/store/connection_pool.h"

#include <gtest/gtest.h>

#include <future>
#include <optional>
#include <string>

#include "server/store/players.h"
#include "store_fixture.h"

namespace spellspin::server {
namespace {

using ConnectionPoolTest = testing::StoreTest;

TEST_P(ConnectionPoolTest, EachThreadKeepsAConnectionOfItsOwn) {
    Database* mine = &pool().ForThisThread();
    EXPECT_EQ(&pool().ForThisThread(), mine);
    Database* other = std::async(std::launch::async, [this] { return &pool().ForThisThread(); }).get();
    EXPECT_NE(other, mine);
}

// A thread remembers the connection it used last; a pool made where an
// ended one lived must not be handed the old pool's connection.
TEST(ConnectionPool, ANewPoolNeverHandsOutAConnectionOfAnEndedOne) {
    test_support::TempFolder folder;
    std::optional<ConnectionPool> pool;  // each pool at the same address
    for (int i = 0; i < 3; ++i) {
        const std::string key = "k" + std::to_string(i);
        pool.emplace(folder.File(key + ".sqlite3"));
        ASSERT_TRUE(Players(pool->ForThisThread()).Add(key, PlayerKind::Apple, "", 1));
        pool.reset();
        pool.emplace(folder.File(key + ".sqlite3"));
        EXPECT_TRUE(Players(pool->ForThisThread()).KeyTaken(key));
        pool.reset();
    }
}

SPELLSPIN_ON_EVERY_BACKEND(ConnectionPoolTest);

}  // namespace
}  // namespace spellspin::server
