#include "menu/rules/utf8_text.h"

#include <gtest/gtest.h>

#include <string>

namespace spellspin::menu {
namespace {

struct Utf8Case {
    std::string text;
    std::string shown;
};

class ValidUtf8Test : public ::testing::TestWithParam<Utf8Case> {};

TEST_P(ValidUtf8Test, KeepsWellFormedTextAndMarksEachBadByte) {
    const Utf8Case& c = GetParam();
    EXPECT_EQ(ValidUtf8(c.text), c.shown);
}

const std::string kBad = "\xEF\xBF\xBD";

INSTANTIATE_TEST_SUITE_P(
    Texts, ValidUtf8Test,
    ::testing::Values(Utf8Case{"", ""}, Utf8Case{"plain", "plain"}, Utf8Case{"Zoë 李 𝄞", "Zoë 李 𝄞"},
                      Utf8Case{"\x80", kBad},                        // a lone continuation byte
                      Utf8Case{"a\xC3", "a" + kBad},                 // cut at the end
                      Utf8Case{"\xC3(", kBad + "("},                 // cut before a plain character
                      Utf8Case{"\xC0\xAF", kBad + kBad},             // overlong "/"
                      Utf8Case{"\xE0\x80\xAF", kBad + kBad + kBad},  // overlong in three bytes
                      Utf8Case{"\xED\xA0\x80", kBad + kBad + kBad},  // a surrogate
                      Utf8Case{"\xF4\x90\x80\x80", kBad + kBad + kBad + kBad},  // past U+10FFFF
                      Utf8Case{"\xF4\x8F\xBF\xBF", "\xF4\x8F\xBF\xBF"},         // U+10FFFF itself
                      Utf8Case{"\xFF\xFE", kBad + kBad}));

}  // namespace
}  // namespace spellspin::menu
