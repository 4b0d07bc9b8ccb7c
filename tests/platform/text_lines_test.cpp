#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/backends/headless/face_table_measurer.h"
#include "contracts/utf8.h"
#include "platform/draw/text_measurer.h"

namespace spellspin::platform::draw {
namespace {

// Half the size a character, a whole one for a Chinese one: line breaks a
// reader can count.
class FixedAdvanceMeasurer final : public TextMeasurer {
public:
    float Width(std::string_view utf8, float size) const override {
        float width = 0.0f;
        for (std::size_t i = 0; i < utf8.size();) {
            const contracts::utf8::Decoded c = contracts::utf8::DecodeAt(utf8, i);
            width += size * (c.point >= 0x1000 ? 1.0f : 0.5f);
            i += c.length;
        }
        return width;
    }
};

struct LineCase {
    std::string name;
    std::string text;
    float maxWidth;  // at size 10 every Latin character is 5 wide, a Chinese one 10
    bool wrap;
    std::vector<std::string> lines;
    friend void PrintTo(const LineCase& c, std::ostream* os) { *os << c.name; }
};

class TextLinesTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(TextLinesTest, BreaksWhereTheTextMustGo) {
    const LineCase& c = GetParam();
    FixedAdvanceMeasurer measurer;
    std::vector<TextLine> lines;
    BreakLines(measurer, c.text, 10.0f, c.maxWidth, c.wrap, lines);
    std::vector<std::string> texts;
    for (const TextLine& line : lines) {
        texts.push_back(c.text.substr(line.begin, line.length));
        EXPECT_FLOAT_EQ(line.width, measurer.Width(texts.back(), 10.0f));
    }
    EXPECT_EQ(texts, c.lines);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TextLinesTest,
    ::testing::Values(LineCase{"Unwrapped", "score board", 20.0f, false, {"score board"}},
                      LineCase{"LineBreaksAlways", "one\ntwo", 1000.0f, false, {"one", "two"}},
                      LineCase{"EmptyText", "", 50.0f, true, {""}},
                      LineCase{"AtSpaces", "tap one onset", 40.0f, true, {"tap one", "onset"}},
                      LineCase{"LongWordBetweenLetters", "spellspin", 25.0f, true, {"spell", "spin"}},
                      LineCase{"ChineseAnywhere", "每日挑战开始", 30.0f, true, {"每日挑", "战开始"}},
                      LineCase{"ParagraphsWrapApart", "ab cd\nef", 10.0f, true, {"ab", "cd", "ef"}},
                      LineCase{"WordsThenALongWord", "a bb spellspinning", 30.0f, true, {"a bb", "spells", "pinnin", "g"}},
                      LineCase{"TwoSpaces", "ab  cd ef", 25.0f, true, {"ab ", "cd ef"}},
                      LineCase{"WordsThatFitWhole", "tap one onset then a rime", 65.0f, true,
                               {"tap one onset", "then a rime"}}),
    [](const auto& info) { return info.param.name; });

// The measurer, counting what it is asked.
class CountingMeasurer final : public TextMeasurer {
public:
    float Width(std::string_view utf8, float size) const override {
        ++asked;
        return inner.Width(utf8, size);
    }
    FixedAdvanceMeasurer inner;
    mutable int asked = 0;
};

// Every label of a screen is wrapped as it is drawn: a word that fits is
// measured once, not once for each of its letters (which took a measure for
// each of the 140 characters here, and one for each line).
TEST(TextLinesTest, WrappingMeasuresAWordThatFitsOnce) {
    std::string text;
    for (int i = 0; i < 10; ++i) {
        text += "tap one onset ";
    }
    CountingMeasurer measurer;
    std::vector<TextLine> lines;
    BreakLines(measurer, text, 10.0f, 100.0f, true, lines);
    EXPECT_EQ(lines.size(), 8u);
    EXPECT_LT(measurer.asked, static_cast<int>(text.size()) * 2 / 3) << "measured " << measurer.asked << " times";
}

// DejaVu Sans's advances (1/2048 em): "i" 569, "m" 1995, "ë" 1260, "Z" 1403.
TEST(FaceTableMeasurerTest, LatinHasItsFacesAdvancesAndChineseAWholeEm) {
    FaceTableMeasurer measurer;
    EXPECT_FLOAT_EQ(measurer.Width("im", 2048.0f), 569.0f + 1995.0f);
    EXPECT_FLOAT_EQ(measurer.Width("Zoë", 2048.0f), 1403.0f + 1253.0f + 1260.0f);
    EXPECT_FLOAT_EQ(measurer.Width("中文", 10.0f), 20.0f);
    EXPECT_FLOAT_EQ(measurer.Width("", 10.0f), 0.0f);
}

}  // namespace
}  // namespace spellspin::platform::draw

namespace spellspin::platform::draw {
namespace {

// At size 10 a Latin character is 5 wide, a Chinese one and the ellipsis 10.
TEST(FitWithEllipsis, ALongTextIsCutToItsWidthWithAnEllipsis) {
    struct Case {
        const char* text;
        float maxWidth;
        const char* fitted;
    };
    FixedAdvanceMeasurer measurer;
    for (const Case& c : {Case{"Ann", 15.0f, "Ann"}, Case{"Annabelle", 45.0f, "Annabelle"},
                          Case{"Annabelle", 30.0f, "Anna\u2026"}, Case{"abc defg", 30.0f, "abc\u2026"},
                          Case{"\u4e2d\u6587\u540d\u5b57", 25.0f, "\u4e2d\u2026"}, Case{"", 0.0f, ""},
                          // Not even the ellipsis fits: it stands alone.
                          Case{"Annabelle", 5.0f, "\u2026"}}) {
        const std::string fitted = FitWithEllipsis(measurer, c.text, 10.0f, c.maxWidth);
        EXPECT_EQ(fitted, c.fitted) << c.text << " in " << c.maxWidth;
        if (fitted != c.text && measurer.Width("\u2026", 10.0f) <= c.maxWidth) {
            EXPECT_LE(measurer.Width(fitted, 10.0f), c.maxWidth) << c.text;
        }
    }
}

}  // namespace
}  // namespace spellspin::platform::draw
