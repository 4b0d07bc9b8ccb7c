#include "server/crypto/password_hasher.h"

#include <gtest/gtest.h>

namespace spellspin::server {
namespace {

// The cheapest cost argon2id allows: the tests check behaviour, not strength.
constexpr HashCost kTestCost{1, 8 * 1024};

TEST(PasswordHasher, VerifiesTheRightPasswordOnly) {
    const PasswordHasher hasher(kTestCost);
    const std::string hash = hasher.Hash("a&b=c d+");
    EXPECT_TRUE(hasher.Verify(hash, "a&b=c d+"));
    EXPECT_FALSE(hasher.Verify(hash, "a&b=c d"));
    EXPECT_FALSE(hasher.Verify(hash, ""));
}

TEST(PasswordHasher, StoresAnArgon2idStringWithItsOwnSaltAndCost) {
    const PasswordHasher hasher(kTestCost);
    const std::string first = hasher.Hash("same");
    EXPECT_TRUE(first.starts_with("$argon2id$"));
    EXPECT_NE(first, hasher.Hash("same"));
    EXPECT_EQ(first.find("same"), std::string::npos);
    // A hash made at another cost still verifies: the cost travels in the string.
    EXPECT_TRUE(PasswordHasher(HashCost{2, 16 * 1024}).Verify(first, "same"));
}

TEST(PasswordHasher, TheDefaultCostIsTheStrongOne) {
    const HashCost cost;
    EXPECT_GE(cost.passes, 2u);
    EXPECT_GE(cost.memoryBytes, std::size_t{19} << 20);
}

TEST(PasswordHasher, ADamagedHashVerifiesNothing) {
    const PasswordHasher hasher(kTestCost);
    EXPECT_FALSE(hasher.Verify("not a hash", "x"));
    EXPECT_FALSE(hasher.Verify("", ""));
}

}  // namespace
}  // namespace spellspin::server
