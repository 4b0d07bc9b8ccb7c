/*
 * Checks two things about see-through art in the SDL backend: which surfaces IsOpaque accepts, and
 * what colour the Painter leaves when solid or faded art lies over the paper. The first test fills
 * tiny surfaces by hand. The second works through a fixture that writes two SVG files to a
 * temporary folder, paints one through a draw list into a surface in memory and hands back its
 * middle pixel.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include <SDL.h>

#include "platform/backends/sdl/font_set.h"
#include "platform/backends/sdl/opacity.h"
#include "platform/backends/sdl/painter.h"
#include "platform/backends/sdl/sdl_handles.h"
#include "platform/backends/sdl/sdl_library.h"
#include "platform/log/log.h"
#include "platform/scene/ui_object.h"
#include "support/temp_folder.h"

namespace spellspin::platform::sdl {
namespace {

struct Rgb {
    int r;
    int g;
    int b;
};

SurfacePtr Filled(Uint32 format, Uint32 pixel) {
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, 5, 3, 32, format));
    SDL_FillRect(surface.get(), nullptr, pixel);
    return surface;
}

TEST(OpacityTest, OnlyAPictureWithoutASeeThroughPixelIsOpaque) {
    // Declared before the surfaces, so it is destroyed after they are freed.
    SdlLibrary library(SdlLibrary::Parts::NoWindow);
    SurfacePtr solid = Filled(SDL_PIXELFORMAT_ARGB8888, 0xff336699);
    EXPECT_TRUE(IsOpaque(*solid));

    // Both formats keep alpha in the top byte. The one faint pixel is the last of the 5x3 picture,
    // at (4, 2), and its alpha is 0xfe, so a scan that stops early or accepts nearly full alpha
    // fails here.
    SurfacePtr oneFaint = Filled(SDL_PIXELFORMAT_ABGR8888, 0xff336699);
    const SDL_Rect corner{4, 2, 1, 1};
    SDL_FillRect(oneFaint.get(), &corner, 0xfe336699);
    EXPECT_FALSE(IsOpaque(*oneFaint));

    SurfacePtr clear = Filled(SDL_PIXELFORMAT_ARGB8888, 0x00000000);
    EXPECT_FALSE(IsOpaque(*clear));

    // This format has no alpha channel: the zero top byte is padding and must not be taken for a
    // clear pixel.
    SurfacePtr noAlpha = Filled(SDL_PIXELFORMAT_RGB888, 0x00336699);
    EXPECT_TRUE(IsOpaque(*noAlpha));
}

// Paints one picture over the paper into memory and reads the middle pixel:
// whether art is blended or copied must not change what the player sees.
class OpaqueArtPaintingTest : public ::testing::Test {
protected:
    static constexpr int kSide = 40;

    OpaqueArtPaintingTest()
        : surface_(SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_ARGB8888)),
          renderer_(SDL_CreateSoftwareRenderer(surface_.get())) {
        const std::string red = R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10" )"
                                R"(preserveAspectRatio="none" viewBox="0 0 10 10">)";
        art_.Write("solid.svg", red + R"(<rect width="10" height="10" fill="#ff0000"/></svg>)");
        art_.Write("faint.svg", red + R"(<rect width="10" height="10" fill="#ff0000" fill-opacity="0.5"/></svg>)");
    }

    Rgb PaintMiddle(const std::string& sprite, float alpha) {
        draw::DrawList list;
        list.canvas = {static_cast<float>(kSide), static_cast<float>(kSide), 1.0f, 0.0f, 0.0f};
        image_ = {sprite, Color{}.WithAlpha(alpha)};
        draw::Item item;
        item.object = &object_;
        item.canvas = item.window = {0.0f, 0.0f, static_cast<float>(kSide), static_cast<float>(kSide)};
        // The item holds a pointer, so the image is a member that outlives both paints.
        item.image = &image_;
        list.items.push_back(item);
        Painter painter(*renderer_, fonts_, art_.path().string(), log_);
        // Twice, as a window does: the second frame draws from the cache.
        painter.Paint(list);
        painter.Paint(list);
        const auto* pixels = static_cast<const Uint32*>(surface_->pixels);
        Uint8 r = 0;
        Uint8 g = 0;
        Uint8 b = 0;
        // The pitch counts bytes and a pixel takes 4. With a pitch of 160 the index is 20 * 160 /
        // 4 + 20 = 820, the pixel at (20, 20).
        SDL_GetRGB(pixels[(kSide / 2) * surface_->pitch / 4 + kSide / 2], surface_->format, &r, &g, &b);
        return {r, g, b};
    }

    // Members are built in this order and destroyed in reverse: the renderer is made from the
    // surface and must go before it, and SDL must outlast both.
    SdlLibrary library_{SdlLibrary::Parts::NoWindow};
    test_support::TempFolder art_;
    FontSet fonts_;
    Log log_;
    UiObject object_{"picture"};
    Image image_;
    SurfacePtr surface_;
    RendererPtr renderer_;
};

void ExpectNear(const Rgb& seen, const Rgb& expected) {
    EXPECT_LE(std::abs(seen.r - expected.r), 3) << "red " << seen.r;
    EXPECT_LE(std::abs(seen.g - expected.g), 3) << "green " << seen.g;
    EXPECT_LE(std::abs(seen.b - expected.b), 3) << "blue " << seen.b;
}

TEST_F(OpaqueArtPaintingTest, OpaqueArtCoversThePaperAndFadedArtShowsItThrough) {
    // The paper is (244, 241, 234); half of it shows through half-faded red.
    const Rgb halfway{250, 120, 117};
    // Half red over the paper gives (255 + 244) / 2 = 249.5, 241 / 2 = 120.5 and 234 / 2 = 117.
    // The tint's alpha and the file's own fill-opacity must both arrive there, within the 3 levels
    // ExpectNear allows for rounding.
    ExpectNear(PaintMiddle("solid", 1.0f), {255, 0, 0});
    ExpectNear(PaintMiddle("solid", 0.5f), halfway);
    ExpectNear(PaintMiddle("faint", 1.0f), halfway);
}

}  // namespace
}  // namespace spellspin::platform::sdl
