/*
 * Checks the limit on repeated attempts against the real store, with the time passed in as a plain
 * number so that no test has to wait. The Take helper asks for one attempt under a fixed scope and
 * rule and returns whether it is let through. The tests fill the limit of five first, then probe
 * the lock, the window, forgetting, giving back and contention between threads.
 */
#include "server/store/attempt_limits.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "store_fixture.h"

namespace spellspin::server {
namespace {

class AttemptLimitsTest : public testing::StoreTest {
protected:
    // Makes a new object for each call, so the counts must outlast it in the database for the
    // tests to hold.
    AttemptLimits limits() { return AttemptLimits(db()); }
    bool Take(const char* subject, std::int64_t at) { return limits().Take(kScope, subject, kRule, at); }

    static constexpr AttemptScope kScope = AttemptScope::SignInAccount;
    static constexpr AttemptRule kRule{5, 600, 600};
};

TEST_P(AttemptLimitsTest, TheFifthAttemptWithinTheWindowLocksForTheLockTime) {
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(Take("ann", 1000 + i)) << i;
    }
    // The fifth attempt, at 1004, is itself let through but starts a lock of 600, which ends at
    // 1604. This refused attempt must not extend it.
    EXPECT_FALSE(Take("ann", 1100));
    EXPECT_FALSE(Take("ann", 1603));
    EXPECT_TRUE(Take("ann", 1604));
}

TEST_P(AttemptLimitsTest, AttemptsOutsideTheWindowDoNotCount) {
    for (int i = 0; i < 4; ++i) {
        Take("ann", 1000 + i);
    }
    EXPECT_TRUE(Take("ann", 1700));
    // Tells the two outcomes apart: had the four old attempts still counted, the one at 1700 would
    // have been the fifth and this one refused.
    EXPECT_TRUE(Take("ann", 1701));
}

TEST_P(AttemptLimitsTest, SubjectsAndScopesAreCountedApart) {
    for (int i = 0; i < 5; ++i) {
        Take("ann", 1000 + i);
    }
    EXPECT_FALSE(Take("ann", 1010));
    EXPECT_TRUE(Take("bob", 1010));
    EXPECT_TRUE(limits().Take(AttemptScope::SignInAddress, "ann", kRule, 1010));
}

TEST_P(AttemptLimitsTest, ForgettingClearsTheCountAndTheLock) {
    for (int i = 0; i < 5; ++i) {
        Take("ann", 1000 + i);
    }
    limits().Forget(kScope, "ann");
    for (int i = 0; i < 5; ++i) {
        // Times 1010 to 1014 fall inside both the old lock and the old window, so five passes need
        // the lock lifted and the count back at zero.
        EXPECT_TRUE(Take("ann", 1010 + i)) << i;
    }
}

TEST_P(AttemptLimitsTest, AnAttemptGivenBackLiftsTheLockItBroughtOn) {
    for (int i = 0; i < 5; ++i) {
        Take("ann", 1000 + i);
    }
    limits().GiveBack(kScope, "ann", kRule);
    // Four attempts remain after the return, so this one is the fifth again: it passes and brings
    // the lock back for 1011.
    EXPECT_TRUE(Take("ann", 1010));
    EXPECT_FALSE(Take("ann", 1011));
}

TEST_P(AttemptLimitsTest, AfterALockEndsCountingStartsAfresh) {
    for (int i = 0; i < 5; ++i) {
        Take("ann", 1000 + i);
    }
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(Take("ann", 1700 + i)) << i;
    }
}

// Many attempts at once, each on a connection of its own: no more than the
// limit get through, whatever the interleaving.
TEST_P(AttemptLimitsTest, AttemptsAtOnceGetNoFurtherThanTheLimit) {
    std::atomic<int> taken{0};
    std::vector<std::thread> threads;
    for (int i = 0; i < 16; ++i) {
        threads.emplace_back([&] {
            for (int j = 0; j < 4; ++j) {
                // All 64 attempts carry the same time, so no window or lock can run out between
                // them.
                if (AttemptLimits(pool().ForThisThread()).Take(kScope, "ann", kRule, 1000)) {
                    ++taken;
                }
            }
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    // Equality also fails if contention turns away attempts that the limit still had room for.
    EXPECT_EQ(taken.load(), kRule.limit);
}

SPELLSPIN_ON_EVERY_BACKEND(AttemptLimitsTest);

}  // namespace
}  // namespace spellspin::server
