/*
 * Tests how far a label's text grows for a chosen scale, and how that choice is read from the
 * store and stepped through. The growth cases give a label of size 20 a box and a scale, and use a
 * measurer simple enough to work each result out by hand. The other tests use a memory store and
 * plain numbers, with 100, 125 and 150 as the only sizes accepted.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "platform/draw/text_size.h"
#include "platform/store/memory_store.h"

namespace spellspin::platform::draw {
namespace {

// Half the size a character: sizes a reader can work out. The widest
// measure adds a pixel and half a pixel a character.
class HalfEmMeasurer final : public TextMeasurer {
public:
    float Width(std::string_view utf8, float size) const override {
        // Counts bytes, so the cases keep to ASCII: 10 characters at size 20 are 100 wide.
        return 0.5f * size * static_cast<float>(utf8.size());
    }
};

struct GrowCase {
    std::string name;
    std::string text;
    bool wrap;
    float width;
    float height;
    float scale;
    float drawn;  // at a size of 20
    friend void PrintTo(const GrowCase& c, std::ostream* os) { *os << c.name; }
};

class GrownTextSizeTest : public ::testing::TestWithParam<GrowCase> {};

TEST_P(GrownTextSizeTest, GrowsAsFarAsItsBoxAllows) {
    const GrowCase& c = GetParam();
    Label label;
    label.text = c.text;
    label.size = 20.0f;
    label.wrap = c.wrap;
    // Compared exactly, so the result must be the whole number itself and not something near it.
    EXPECT_EQ(GrownTextSize(HalfEmMeasurer{}, label, c.width, c.height, c.scale), c.drawn);
}

// In "wraps, then shrinks" the two lines that stand 65 tall at 30 do not fit in 55, so the size
// drops to 25. In the last case the text is too wide even at 20 and stays there: it never goes
// below the label's own size.
INSTANTIATE_TEST_SUITE_P(
    Cases, GrownTextSizeTest,
    ::testing::Values(GrowCase{"room", "ab", false, 200, 100, 1.5f, 30},
                      GrowCase{"a quarter", "ab", false, 200, 100, 1.25f, 25},
                      GrowCase{"own size", "ab", false, 200, 100, 1.0f, 20},
                      // 10 characters: 5 s + 6 wide at most 130, so s is 24.
                      GrowCase{"capped by the width", "abcdefghij", false, 130, 100, 1.5f, 24},
                      GrowCase{"capped by the height", "ab", false, 200, 27, 1.5f, 27},
                      // "aaaa bbbb" is 141 wide at 30: two lines of 63 stand
                      // 65 tall, so it wraps rather than shrinks.
                      GrowCase{"wraps first", "aaaa bbbb", true, 100, 80, 1.5f, 30},
                      GrowCase{"wraps, then shrinks", "aaaa bbbb", true, 100, 55, 1.5f, 25},
                      GrowCase{"no fit at its own size", "abcdefghij", false, 50, 100, 1.5f, 20}),
    [](const auto& info) {
        // GoogleTest allows no spaces or commas in a test name: "wraps, then shrinks" becomes
        // "wraps__then_shrinks".
        std::string name;
        for (const char ch : info.param.name) {
            name += (ch == ' ' || ch == ',') ? '_' : ch;
        }
        return name;
    });

TEST(StoredTextSizeTest, ReadsOnlyTheSizesTheGameWritesAndElse100) {
    MemoryStore store;
    EXPECT_EQ(StoredTextSize(store), 100);
    for (const int32_t kept : {100, 125, 150}) {
        store.SetInt("text_size", kept);
        EXPECT_EQ(StoredTextSize(store), kept);
    }
    for (const int32_t damaged : {0, -150, 130, 200, 1250}) {
        store.SetInt("text_size", damaged);
        EXPECT_EQ(StoredTextSize(store), 100) << damaged;
        EXPECT_EQ(StoredTextScale(store), 1.0f) << damaged;
    }
    // The right digits stored as a text do not count as a size.
    store.SetText("text_size", "150");
    EXPECT_EQ(StoredTextSize(store), 100);
    store.SetInt("text_size", 125);
    EXPECT_EQ(StoredTextScale(store), 1.25f);
}

TEST(NextTextSizeTest, StepsRoundTheSizes) {
    EXPECT_EQ(NextTextSize(100), 125);
    EXPECT_EQ(NextTextSize(125), 150);
    EXPECT_EQ(NextTextSize(150), 100);
    // A size outside the three starts again at 100.
    EXPECT_EQ(NextTextSize(130), 100);
}

}  // namespace
}  // namespace spellspin::platform::draw
