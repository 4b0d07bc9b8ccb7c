/*
 * Checks that an SVG made of one plain rectangle is recognised as a single colour, and that a
 * surface filled with that colour equals the rasterised drawing. A table of SVG texts goes through
 * FlatColour, whose optional answer is compared with the expected one. The last test then draws
 * one SVG both ways, by SDL_image and by FlatSurface, and compares the pixels.
 */
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include <SDL.h>
#include <SDL_image.h>

#include "platform/backends/sdl/art_cache.h"
#include "platform/backends/sdl/flat_art.h"
#include "platform/backends/sdl/sdl_handles.h"
#include "platform/backends/sdl/sdl_library.h"

namespace spellspin::platform::sdl {
namespace {

constexpr const char* kShade =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"16\" height=\"16\" viewBox=\"0 0 16 16\" "
    "preserveAspectRatio=\"none\">\n<defs></defs>\n<rect x=\"0\" y=\"0\" width=\"16\" height=\"16\" "
    "fill=\"#FFFFFF\"/>\n</svg>\n";

// The root's attributes and the body go in as they stand, so a case can differ from the plain one
// in a single detail.
std::string Svg(const std::string& root, const std::string& body) {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" " + root + ">" + body + "</svg>";
}

const std::string kRoot = R"(width="10" height="20" viewBox="0 0 10 20" preserveAspectRatio="none")";

struct FlatCase {
    std::string name;
    // GoogleTest finds this by argument-dependent lookup and prints the case's name instead of a
    // dump of its bytes.
    friend void PrintTo(const FlatCase& c, std::ostream* os) { *os << c.name; }
    std::string svg;
    // Packed as 0xRRGGBB; nullopt means the SVG must not count as flat.
    std::optional<uint32_t> rgb;
};

class FlatColourTest : public ::testing::TestWithParam<FlatCase> {};

TEST_P(FlatColourTest, OnlyOneRectangleOverTheWholeStretchedPictureIsFlat) {
    const auto colour = FlatColour(GetParam().svg);
    // Stops here on a mismatch, so the expected colour below is read only when there is one.
    ASSERT_EQ(colour.has_value(), GetParam().rgb.has_value());
    if (colour) {
        // For #3366cc the channels 0x33, 0x66 and 0xCC pack to 0x3366CC. The packed number has no
        // alpha, which is why that is checked apart.
        EXPECT_EQ(static_cast<uint32_t>(colour->r << 16 | colour->g << 8 | colour->b), *GetParam().rgb);
        EXPECT_EQ(colour->a, 255);
    }
}

// The Gradient case needs the raw string's delimiter x: its text holds a bracket followed by a
// quote, which would end a plain raw string early.
INSTANTIATE_TEST_SUITE_P(
    Art, FlatColourTest,
    ::testing::Values(
        FlatCase{"TheShade", kShade, 0xFFFFFF},
        FlatCase{"NoPlace", Svg(kRoot, R"(<rect width="10" height="20" fill="#3366cc"/>)"), 0x3366CC},
        FlatCase{"AspectKept", Svg(R"(width="10" height="20" viewBox="0 0 10 20")",
                                   R"(<rect width="10" height="20" fill="#336699"/>)"),
                 std::nullopt},
        FlatCase{"SmallerRect", Svg(kRoot, R"(<rect width="10" height="19" fill="#336699"/>)"), std::nullopt},
        FlatCase{"Moved", Svg(kRoot, R"(<rect x="1" width="10" height="20" fill="#336699"/>)"), std::nullopt},
        FlatCase{"Rounded", Svg(kRoot, R"(<rect width="10" height="20" rx="2" fill="#336699"/>)"), std::nullopt},
        FlatCase{"SeeThrough", Svg(kRoot, R"(<rect width="10" height="20" fill="#336699" opacity="0.5"/>)"),
                 std::nullopt},
        FlatCase{"Gradient", Svg(kRoot, R"x(<rect width="10" height="20" fill="url(#g)"/>)x"), std::nullopt},
        FlatCase{"TwoShapes", Svg(kRoot, R"(<rect width="10" height="20" fill="#336699"/><circle r="2"/>)"),
                 std::nullopt},
        FlatCase{"OtherViewBox",
                 Svg(R"(width="10" height="20" viewBox="0 0 5 20" preserveAspectRatio="none")",
                     R"(<rect width="10" height="20" fill="#336699"/>)"),
                 std::nullopt},
        FlatCase{"NotHex", Svg(kRoot, R"(<rect width="10" height="20" fill="#33669z"/>)"), std::nullopt}),
    [](const auto& info) { return info.param.name; });

// What a player sees must not change: the filled picture is the rasterised
// one, pixel for pixel, at a shape unlike the file's.
TEST(FlatSurfaceTest, IsWhatTheRasteriserMakes) {
    // Declared first, so it is destroyed last, after the surfaces made below.
    SdlLibrary library(SdlLibrary::Parts::NoWindow);
    const std::string sized = SizedSvg(kShade, 37, 23);
    // The stream reads the string's own bytes without a copy, so the string must outlive it. The
    // SVG loader leaves the stream open, hence the close after it.
    SDL_RWops* memory = SDL_RWFromConstMem(sized.data(), static_cast<int>(sized.size()));
    SurfacePtr drawn(IMG_LoadSizedSVG_RW(memory, 37, 23));
    SDL_RWclose(memory);
    ASSERT_TRUE(drawn);
    SurfacePtr filled = FlatSurface(*FlatColour(kShade), 37, 23);
    ASSERT_TRUE(filled);
    // One 32-bit format for both, so that pixels compare as plain numbers.
    SurfacePtr a(SDL_ConvertSurfaceFormat(drawn.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    SurfacePtr b(SDL_ConvertSurfaceFormat(filled.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    ASSERT_EQ(a->w, b->w);
    ASSERT_EQ(a->h, b->h);
    for (int y = 0; y < a->h; ++y) {
        for (int x = 0; x < a->w; ++x) {
            const auto at = [x, y](const SDL_Surface& s) {
                // The pitch is a row's length in bytes, padding included, so a quarter of it is
                // the step in pixels: with a pitch of 148, pixel 2,1 is at index 39.
                return static_cast<const uint32_t*>(s.pixels)[y * s.pitch / 4 + x];
            };
            ASSERT_EQ(at(*a), at(*b)) << "pixel " << x << "," << y;
        }
    }
}

}  // namespace
}  // namespace spellspin::platform::sdl
