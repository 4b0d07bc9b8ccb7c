#include "server/store/attempt_limits.h"

#include <gtest/gtest.h>

#include "store_fixture.h"

namespace spellspin::server {
namespace {

class AttemptLimitsTest : public testing::StoreTest {
protected:
    AttemptLimits limits() { return AttemptLimits(db()); }
    void Fail(const char* subject, std::int64_t at) { limits().Count(kScope, subject, kRule, at); }

    static constexpr AttemptScope kScope = AttemptScope::SignInAccount;
    static constexpr AttemptRule kRule{5, 600, 600};
};

TEST_F(AttemptLimitsTest, TheFifthFailureWithinTheWindowLocksForTheLockTime) {
    for (int i = 0; i < 4; ++i) {
        Fail("ann", 1000 + i);
        EXPECT_FALSE(limits().Locked(kScope, "ann", 1000 + i));
    }
    Fail("ann", 1100);
    EXPECT_TRUE(limits().Locked(kScope, "ann", 1100));
    EXPECT_TRUE(limits().Locked(kScope, "ann", 1699));
    EXPECT_FALSE(limits().Locked(kScope, "ann", 1700));
}

TEST_F(AttemptLimitsTest, FailuresOutsideTheWindowDoNotCount) {
    for (int i = 0; i < 4; ++i) {
        Fail("ann", 1000 + i);
    }
    Fail("ann", 1700);
    EXPECT_FALSE(limits().Locked(kScope, "ann", 1700));
}

TEST_F(AttemptLimitsTest, SubjectsAndScopesAreCountedApart) {
    for (int i = 0; i < 5; ++i) {
        Fail("ann", 1000 + i);
    }
    EXPECT_TRUE(limits().Locked(kScope, "ann", 1010));
    EXPECT_FALSE(limits().Locked(kScope, "bob", 1010));
    EXPECT_FALSE(limits().Locked(AttemptScope::SignInAddress, "ann", 1010));
}

TEST_F(AttemptLimitsTest, ForgettingClearsTheCount) {
    for (int i = 0; i < 4; ++i) {
        Fail("ann", 1000 + i);
    }
    limits().Forget(kScope, "ann");
    Fail("ann", 1010);
    EXPECT_FALSE(limits().Locked(kScope, "ann", 1010));
}

TEST_F(AttemptLimitsTest, AfterALockEndsCountingStartsAfresh) {
    for (int i = 0; i < 5; ++i) {
        Fail("ann", 1000 + i);
    }
    Fail("ann", 1700);
    EXPECT_FALSE(limits().Locked(kScope, "ann", 1700));
}

}  // namespace
}  // namespace spellspin::server
