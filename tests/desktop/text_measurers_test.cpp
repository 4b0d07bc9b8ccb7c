#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/backends/headless/face_table_measurer.h"
#include "platform/backends/sdl/font_set.h"
#include "platform/backends/sdl/sdl_library.h"
#include "platform/draw/text_measurer.h"

namespace spellspin::platform::sdl {
namespace {

using draw::MeasurerAgreement;

std::string EveryPrintableAscii() {
    std::string all;
    for (char c = ' '; c < '~'; ++c) {
        all += c;
    }
    return all;
}

// Texts of the game's three languages, and the worst cases for a table of
// advances: narrow letters rounded up a pixel each, wide capitals, digits,
// kerned pairs, punctuation, Chinese in WenQuanYi beside Latin in DejaVu.
const std::vector<std::string>& Texts() {
    static const std::vector<std::string> texts{
        "spell",
        "Game Over",
        "The quick brown fox jumps over the lazy dog",
        "veuillez sélectionner votre langue pour les menus",
        "challenge de jour · thèmes · réalisations",
        "ÉCRAN Œuvre œil Ça",
        "log out \u201cZo\u00eb\u201d \u2014 \u2026 \u2022",
        "2147483647",
        "AVAWAVATAVA Tr Ty Yo LT",
        "illi jjjj llll ffff",
        "MMMM WWWW mmmm",
        "请选择您的菜单语言",
        "每日的挑战 (#12) 游戏中心高分",
        "Zoë 小明 score 300",
        EveryPrintableAscii(),
    };
    return texts;
}

class TextMeasurersTest : public ::testing::TestWithParam<int> {
protected:
    SdlLibrary library_{SdlLibrary::Parts::NoWindow};
    FontSet fonts_;
    FaceTableMeasurer headless_;
};

// The window lays text out and draws it with SDL2_ttf; a label that fits
// headless with the agreement's margin must fit there too, at any pixel size
// a window draws.
TEST_P(TextMeasurersTest, TheWindowsWidthsAreWithinTheAgreementOfTheHeadlessOnes) {
    const int pixels = GetParam();
    for (const std::string& text : Texts()) {
        const float headless = headless_.Width(text, static_cast<float>(pixels));
        const auto window = static_cast<float>(fonts_.Width(text, pixels));
        EXPECT_LE(std::fabs(window - headless), MeasurerAgreement::Margin(text))
            << "\"" << text << "\" at " << pixels << " px: " << window << " in the window, " << headless
            << " headless";
    }
}

INSTANTIATE_TEST_SUITE_P(PixelSizes, TextMeasurersTest, ::testing::Values(16, 20, 24, 32, 40, 48, 56, 64, 72, 96, 150, 300));

TEST(WidestMeasurerTest, AddsTheMarginOfEachCharacterNotEachByte) {
    const FaceTableMeasurer headless;
    const draw::WidestMeasurer widest(headless);
    EXPECT_FLOAT_EQ(widest.Width("中文", 10.0f), 20.0f + MeasurerAgreement::kPixels + 2 * MeasurerAgreement::kPerCharacter);
    EXPECT_FLOAT_EQ(widest.Width("", 10.0f), 0.0f);
}

}  // namespace
}  // namespace spellspin::platform::sdl
