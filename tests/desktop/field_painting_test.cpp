#include <gtest/gtest.h>

#include <string>

#include <SDL.h>

#include "platform/backends/sdl/font_set.h"
#include "platform/backends/sdl/painter.h"
#include "platform/backends/sdl/sdl_library.h"
#include "platform/draw/composition_mark.h"
#include "platform/draw/field_look.h"
#include "platform/log/log.h"
#include "platform/scene/ui_object.h"

namespace spellspin::platform::sdl {
namespace {

// Paints one focused field into a picture in memory, no window needed, and
// counts the dark pixels along the line a composition is marked with.
class FieldPaintingTest : public ::testing::Test {
protected:
    static constexpr int kWidth = 600;
    static constexpr int kHeight = 120;

    FieldPaintingTest()
        : surface_(SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888)),
          renderer_(SDL_CreateSoftwareRenderer(surface_)) {}

    ~FieldPaintingTest() override {
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
    }

    // Dark pixels in the band of the composition line between the composed
    // letters' two ends.
    int DarkUnderComposition(const std::string& typed, const std::string& composed, std::size_t composing) {
        draw::DrawList list;
        list.canvas = {static_cast<float>(kWidth), static_cast<float>(kHeight), 1.0f, 0.0f, 0.0f};
        draw::Item item;
        item.object = &field_;
        item.canvas = item.window = {0.0f, 0.0f, static_cast<float>(kWidth), static_cast<float>(kHeight)};
        item.input = 0;
        list.items.push_back(item);
        draw::InputPart part;
        part.shown = typed + composed;
        part.focused = true;
        part.caret = part.shown.size();
        part.composing = composing;
        list.inputs.push_back(part);
        Painter painter(*renderer_, fonts_, "", log_);
        painter.Paint(list);

        const draw::FieldLook look = draw::LookOfField(item.window, 1.0f, false);
        const auto from = static_cast<float>(fonts_.Width(typed, look.textPixels));
        const auto to = static_cast<float>(fonts_.Width(part.shown, look.textPixels));
        const draw::Box line = draw::CompositionUnderline(look.caret, from, to);
        int dark = 0;
        const auto* pixels = static_cast<const Uint32*>(surface_->pixels);
        for (int y = static_cast<int>(line.top); y < static_cast<int>(line.bottom()); ++y) {
            for (int x = static_cast<int>(line.left) + 1; x < static_cast<int>(line.right()) - 1; ++x) {
                Uint8 r = 0;
                Uint8 g = 0;
                Uint8 b = 0;
                SDL_GetRGB(pixels[y * surface_->pitch / 4 + x], surface_->format, &r, &g, &b);
                dark += (r + g + b) / 3 < 100 ? 1 : 0;
            }
        }
        return dark;
    }

    SdlLibrary library_{SdlLibrary::Parts::NoWindow};
    FontSet fonts_;
    Log log_;
    UiObject field_{"name_field"};
    SDL_Surface* surface_;
    SDL_Renderer* renderer_;
};

TEST_F(FieldPaintingTest, TheComposedLettersAreUnderlined) {
    const std::string ni = "\xe3\x81\xab";  // に
    ASSERT_NE(renderer_, nullptr) << SDL_GetError();
    log_.SetEcho(false);
    const int marked = DarkUnderComposition("Zo", ni, ni.size());
    const int unmarked = DarkUnderComposition("Zo", ni, 0);
    EXPECT_GT(marked, 0.9 * (marked + unmarked)) << marked << " dark with the mark, " << unmarked << " without";
    EXPECT_GT(marked, 20);
}

}  // namespace
}  // namespace spellspin::platform::sdl
