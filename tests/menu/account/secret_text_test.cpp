#include "menu/rules/secret_text.h"

#include <gtest/gtest.h>

#include <string>

namespace spellspin::menu {
namespace {

// The buffer stays the string's own after clear, so its old bytes can be read.
TEST(WipeSecretTest, NoByteOfTheSecretOrOfAnEarlierLongerOneStays) {
    for (const std::string& typed : {std::string("pw"), std::string(200, 'x')}) {
        std::string secret = typed + "pa ss&word";
        secret.resize(typed.size());  // a longer text was typed, then cut back
        const char* buffer = secret.data();
        const std::size_t capacity = secret.capacity();
        WipeSecret(secret);
        EXPECT_TRUE(secret.empty());
        ASSERT_EQ(secret.data(), buffer);
        for (std::size_t i = 0; i < capacity; ++i) {
            EXPECT_EQ(buffer[i], '\0') << "byte " << i << " of " << typed.size() + 10;
        }
    }
}

}  // namespace
}  // namespace spellspin::menu
