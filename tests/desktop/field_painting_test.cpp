/*
 * Paints text fields into a surface in memory with SDL's software renderer and judges the result
 * by its dark pixels. One test hands the painter a draw list filled in by hand, the other lets
 * AppendTree build the list from a small object tree, so the way from tree to pixels is covered
 * too. The fixture holds the surface, renderer, fonts and log that a test's paintings share.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include <SDL.h>

#include "platform/backends/sdl/font_set.h"
#include "platform/backends/sdl/painter.h"
#include "platform/backends/sdl/sdl_library.h"
#include "platform/backends/headless/face_table_measurer.h"
#include "platform/draw/composition_mark.h"
#include "platform/draw/draw_list_builder.h"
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

    // The renderer draws into the surface, so it is destroyed first. The library member is still
    // alive here, because members go only after this body has run.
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
        // The one part pushed to the list's inputs below stands at place 0.
        item.input = 0;
        list.items.push_back(item);
        draw::InputPart part;
        // Caret and composing are counted in bytes, not letters: "Zo" with one three-byte kana
        // puts the caret at 5, with 3 bytes composing.
        part.shown = typed + composed;
        part.focused = true;
        part.caret = part.shown.size();
        part.composing = composing;
        list.inputs.push_back(part);
        Painter painter(*renderer_, fonts_, "", log_);
        painter.Paint(list);

        const draw::FieldLook look = draw::LookOfField(item.window, 1.0f, false);
        // The band is worked out rather than searched for: the width of the typed text gives its
        // start and the width of the whole shown text its end, both measured at the look's own
        // text size.
        const auto from = static_cast<float>(fonts_.Width(typed, look.textPixels));
        const auto to = static_cast<float>(fonts_.Width(part.shown, look.textPixels));
        const draw::Box line = draw::CompositionUnderline(look.caret, from, to);
        int dark = 0;
        const auto* pixels = static_cast<const Uint32*>(surface_->pixels);
        for (int y = static_cast<int>(line.top); y < static_cast<int>(line.bottom()); ++y) {
            // One column is left out at each end, so a partly covered edge pixel does not sway the
            // count.
            for (int x = static_cast<int>(line.left) + 1; x < static_cast<int>(line.right()) - 1; ++x) {
                Uint8 r = 0;
                Uint8 g = 0;
                Uint8 b = 0;
                // Pitch is in bytes and a pixel takes four, so dividing by 4 gives the step from
                // row to row in pixels.
                SDL_GetRGB(pixels[y * surface_->pitch / 4 + x], surface_->format, &r, &g, &b);
                // The mean is an integer division: channels adding up to 299 give 99 and count as
                // dark, 300 does not.
                dark += (r + g + b) / 3 < 100 ? 1 : 0;
            }
        }
        return dark;
    }

    // Members are initialised in the order declared here, so the library must stay first, and the
    // surface must stay ahead of the renderer that is made from it.
    SdlLibrary library_{SdlLibrary::Parts::NoWindow};
    FontSet fonts_;
    Log log_;
    UiObject field_{"name_field"};
    SDL_Surface* surface_;
    SDL_Renderer* renderer_;
};

TEST_F(FieldPaintingTest, TheComposedLettersAreUnderlined) {
    const std::string ni = "\xe3\x81\xab";  // に
    // The constructor does not check what SDL returned, so each test must stop here before the
    // null renderer is dereferenced.
    ASSERT_NE(renderer_, nullptr) << SDL_GetError();
    log_.SetEcho(false);
    const int marked = DarkUnderComposition("Zo", ni, ni.size());
    // The same text without a composition gives the dark pixels that fall in the band anyway.
    const int unmarked = DarkUnderComposition("Zo", ni, 0);
    // This holds when marked is more than nine times unmarked: with 3 dark pixels unmarked, at
    // least 28 are needed.
    EXPECT_GT(marked, 0.9 * (marked + unmarked)) << marked << " dark with the mark, " << unmarked << " without";
    // With none unmarked, a single dark pixel would pass the ratio, so a least count is asked for
    // as well.
    EXPECT_GT(marked, 20);
}

// A name longer than its field, drawn from the tree as every backend gets it:
// no ink spills past the field on either side, and the caret at its end is
// in view (no letter draws a dark line as tall as the caret).
TEST_F(FieldPaintingTest, ALongNameScrollsInsideItsField) {
    ASSERT_NE(renderer_, nullptr) << SDL_GetError();
    log_.SetEcho(false);
    UiObject root{"root"};
    UiObject& field = root.AddChild(std::make_unique<UiObject>("name_field"));
    // The checks below take x and y as the field's middle: 300 wide around 300 runs from column
    // 150 to 450, leaving 150 columns free on either side.
    field.rect = {.x = 300.0f, .y = 60.0f, .width = 300.0f, .height = 120.0f};
    field.input.emplace();
    field.input->text = "Annabelle Longname-Smithers";
    field.input->focused = true;
    draw::DrawList list;
    list.canvas = {static_cast<float>(kWidth), static_cast<float>(kHeight), 1.0f, 0.0f, 0.0f};
    FaceTableMeasurer measurer;
    draw::AppendTree(root, draw::Layer::Screen, measurer, list);
    // A new surface is all zeros, which would read as dark, so it is made white before anything is
    // painted.
    SDL_SetRenderDrawColor(renderer_, 255, 255, 255, 255);
    SDL_RenderClear(renderer_);
    Painter painter(*renderer_, fonts_, "", log_);
    painter.Paint(list);

    const auto dark = [&](int x, int y) {
        Uint8 r = 0;
        Uint8 g = 0;
        Uint8 b = 0;
        SDL_GetRGB(static_cast<const Uint32*>(surface_->pixels)[y * surface_->pitch / 4 + x], surface_->format, &r,
                   &g, &b);
        return (r + g + b) / 3 < 100;
    };
    // The end column is not counted: 0 to 150 covers columns 0 to 149.
    const auto darkIn = [&](int fromX, int toX) {
        int count = 0;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = fromX; x < toX; ++x) {
                count += dark(x, y) ? 1 : 0;
            }
        }
        return count;
    };
    // A light pixel sets the run back to 0, so separate strokes of a letter in one column do not
    // add up to the height of a caret.
    const auto tallestDarkColumn = [&](int fromX, int toX) {
        int tallest = 0;
        for (int x = fromX; x < toX; ++x) {
            int run = 0;
            for (int y = 0; y < kHeight; ++y) {
                run = dark(x, y) ? run + 1 : 0;
                tallest = std::max(tallest, run);
            }
        }
        return tallest;
    };
    EXPECT_EQ(darkIn(0, 150), 0);
    EXPECT_EQ(darkIn(450, kWidth), 0);
    // The caret is 60 % of the field high: 72 pixels, in the field's last fifth.
    EXPECT_GE(tallestDarkColumn(390, 450), 70);
}

}  // namespace
}  // namespace spellspin::platform::sdl
