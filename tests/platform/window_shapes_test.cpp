#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine_fixture.h"
#include "platform/draw/bleed.h"
#include "platform/draw/canvas.h"

namespace spellspin::platform {
namespace {

using draw::Box;
using draw::Canvas;

// A window and what a phone's notch and home indicator take of it.
struct Shape {
    std::string name;
    Display display;
};

// Phones upright and turned (a 9:20 screen and one of 390 x 844 points at
// three pixels a point), a square window, and two far from any phone.
std::vector<Shape> Shapes() {
    return {
        {"tall phone", {1080, 2400, {0, 141, 0, 102}}},
        {"turned phone", {2400, 1080, {141, 0, 141, 63}}},
        {"point phone", {1170, 2532, {0, 141, 0, 102}}},
        {"square", {1000, 1000, {}}},
        {"thin", {300, 2900, {}}},
        {"wide", {3000, 400, {10, 0, 10, 0}}},
        {"fitted", {540, 960, {}}},
    };
}

constexpr float kTolerance = 0.01f;

bool Within(const Box& inner, const Box& outer) {
    return inner.left >= outer.left - kTolerance && inner.top >= outer.top - kTolerance &&
           inner.right() <= outer.right() + kTolerance && inner.bottom() <= outer.bottom() + kTolerance;
}

Box SafeRect(const Display& d) {
    return {static_cast<float>(d.safeArea.left), static_cast<float>(d.safeArea.top),
            static_cast<float>(d.width - d.safeArea.left - d.safeArea.right),
            static_cast<float>(d.height - d.safeArea.top - d.safeArea.bottom)};
}

Box Window(const Display& d) { return {0.0f, 0.0f, static_cast<float>(d.width), static_cast<float>(d.height)}; }

bool Same(const Box& a, const Box& b) {
    return std::abs(a.left - b.left) < 0.5f && std::abs(a.top - b.top) < 0.5f && std::abs(a.width - b.width) < 0.5f &&
           std::abs(a.height - b.height) < 0.5f;
}

// The canvas stands whole inside the safe area, as large as it fits and in
// the middle of it, so no control lies under a notch or off the screen.
TEST(WindowShapesTest, TheCanvasFillsTheSafeAreaAsFarAsItsShapeAllows) {
    for (const Shape& shape : Shapes()) {
        const Canvas canvas = Canvas::For(shape.display);
        const Box safe = SafeRect(shape.display);
        const Box drawn = canvas.ToWindow(canvas.bounds());
        EXPECT_TRUE(Within(drawn, safe)) << shape.name;
        const bool fullWidth = std::abs(drawn.width - safe.width) < 0.5f;
        const bool fullHeight = std::abs(drawn.height - safe.height) < 0.5f;
        EXPECT_TRUE(fullWidth || fullHeight) << shape.name;
        EXPECT_NEAR(drawn.left - safe.left, safe.right() - drawn.right(), 0.5f) << shape.name;
        EXPECT_NEAR(drawn.top - safe.top, safe.bottom() - drawn.bottom(), 0.5f) << shape.name;
        EXPECT_TRUE(Same(canvas.ToWindow(canvas.WindowBounds()), Window(shape.display))) << shape.name;
    }
}

// Insets larger than the window leave a pixel, never a negative scale.
TEST(WindowShapesTest, InsetsThatLeaveNothingStillGiveACanvas) {
    const Canvas canvas = Canvas::For({100, 200, {90, 150, 90, 150}});
    EXPECT_GT(canvas.scale, 0.0f);
    EXPECT_TRUE(std::isfinite(canvas.offsetX) && std::isfinite(canvas.offsetY));
}

// Art that bleeds moves out only the edges that meet the canvas's edge: a
// backdrop reaches all four of the window's, a header band the top and the
// sides, a footer band the foot and the sides, a panel in the middle none.
TEST(WindowShapesTest, OnlyTheEdgesOnTheCanvasEdgeReachTheWindowEdge) {
    for (const Shape& shape : Shapes()) {
        const Canvas canvas = Canvas::For(shape.display);
        const Box window = canvas.WindowBounds();
        const float w = canvas.width;
        const float h = canvas.height;
        EXPECT_TRUE(Same(canvas.Bled(canvas.bounds()), window)) << shape.name;
        const Box header = canvas.Bled({0.0f, 0.0f, w, 180.0f});
        EXPECT_TRUE(Same(header, {window.left, window.top, window.width, 180.0f - window.top})) << shape.name;
        const Box footer = canvas.Bled({0.0f, h - 160.0f, w, 160.0f});
        EXPECT_TRUE(Same(footer, {window.left, h - 160.0f, window.width, window.bottom() - (h - 160.0f)}))
            << shape.name;
        const Box panel{100.0f, 300.0f, 500.0f, 400.0f};
        EXPECT_EQ(canvas.Bled(panel), panel) << shape.name;
        // Half a pixel inside the edge counts as on it.
        EXPECT_FLOAT_EQ(canvas.Bled({0.4f, 300.0f, 100.0f, 100.0f}).left, window.left) << shape.name;
    }
}

// A material is drawn at its own proportions on every shape of window: its
// tiles keep the picture's shape, start at the item's corner moved back by
// the offset, and cover all the item's bled box with nothing left bare.
TEST(WindowShapesTest, MaterialTilesKeepThePicturesShapeAndCoverTheBledBox) {
    Renderer material{"bgClassic", 0.25f, 0.0f};
    for (const Shape& shape : Shapes()) {
        draw::DrawList list;
        list.canvas = Canvas::For(shape.display);
        draw::Item item;
        item.texture = &material;
        item.canvas = list.canvas.bounds();
        item.window = list.canvas.ToWindow(item.canvas);
        item.bled = list.canvas.Bled(item.canvas);
        const draw::Tiling tiling = draw::TilingOf(list, item, 1080.0f, 1920.0f);
        EXPECT_NEAR(static_cast<float>(tiling.tileWidth) / static_cast<float>(tiling.tileHeight), 1080.0f / 1920.0f,
                    0.01f)
            << shape.name;
        EXPECT_NEAR(static_cast<float>(tiling.tileWidth), 1080.0f * list.canvas.scale, 1.0f) << shape.name;
        const Box area = list.canvas.ToWindow(*item.bled);
        float covered = 0.0f;
        bool cornerTile = false;
        for (const Box& tile : tiling.tiles) {
            covered += tile.Intersect(area).width * tile.Intersect(area).height;
            cornerTile = cornerTile || (std::abs(tile.left - (item.window.left - 0.25f * tiling.tileWidth)) < 0.5f &&
                                        std::abs(tile.top - item.window.top) < 0.5f);
        }
        EXPECT_NEAR(covered, area.width * area.height, area.width * area.height * 1e-4f) << shape.name;
        EXPECT_TRUE(cornerTile) << shape.name;
    }
}

// Round the picture drawn whole in its box, its edge columns and rows fill
// exactly what the bleed adds, one texture pixel thick, corners from its
// corner pixels, meeting the box on whole pixels.
TEST(WindowShapesTest, EdgePiecesFillTheBledBoxWithThePicturesEdges) {
    const Box box{100.2f, 239.6f, 1080.0f, 180.4f};
    const Box bled{0.0f, 0.0f, 1280.0f, 420.0f};
    const std::vector<draw::EdgePiece> pieces = draw::EdgePieces(box, bled, 1080, 180);
    float area = 0.0f;
    int whole = 0;
    for (const draw::EdgePiece& piece : pieces) {
        area += piece.target.width * piece.target.height;
        EXPECT_TRUE(Within(piece.target, bled));
        if (piece.sourceWidth == 1080 && piece.sourceHeight == 180) {
            ++whole;
            EXPECT_EQ(piece.sourceWidth, 1080);
            EXPECT_EQ(piece.sourceHeight, 180);
        } else {
            EXPECT_TRUE(piece.sourceWidth == 1 || piece.sourceHeight == 1);
        }
    }
    EXPECT_EQ(whole, 1);
    EXPECT_EQ(pieces.size(), 6u);  // no row below: the box reaches the bled box's foot
    EXPECT_FLOAT_EQ(area, bled.width * bled.height);
    for (const draw::EdgePiece& piece : pieces) {
        EXPECT_EQ(piece.target.left, std::round(piece.target.left));
        EXPECT_EQ(piece.target.top, std::round(piece.target.top));
    }
    // The corner's colour, one pixel in from the picture's smoothed edge.
    const Box topLeft{0.0f, 0.0f, 100.0f, 240.0f};
    int corners = 0;
    for (const draw::EdgePiece& piece : pieces) {
        if (piece.target == topLeft) {
            ++corners;
            EXPECT_EQ(piece.sourceX, 1);
            EXPECT_EQ(piece.sourceY, 1);
        }
    }
    EXPECT_EQ(corners, 1);
}

class BleedingLayoutTest : public testing::EngineFixture {};

// "bleed" in a layout marks the item; the draw list keeps its own box for
// taps and the audit, and the bled one for the painters.
TEST_F(BleedingLayoutTest, ALayoutsBleedingArtReachesTheWindowsEdges) {
    OpenLayout(R"({"objects": [
        {"name": "backdrop", "rect": [540, 960, 1080, 1920], "renderer": {"material": "bgClassic"}, "bleed": true},
        {"name": "band", "rect": [540, 90, 1080, 180], "image": {"sprite": "topClassicImg"}, "bleed": true},
        {"name": "plain", "rect": [540, 1830, 1080, 180], "image": {"sprite": "bottomClassic"}}]})");
    engine.services().display() = {1080, 2400, {0, 141, 0, 102}};
    const draw::DrawList& list = engine.CurrentDrawList();
    const Box window = list.canvas.WindowBounds();
    const draw::Item* backdrop = list.Find(Object("backdrop"));
    ASSERT_TRUE(backdrop->bled.has_value());
    EXPECT_TRUE(Same(*backdrop->bled, window));
    EXPECT_EQ(backdrop->canvas, list.canvas.bounds());
    EXPECT_FLOAT_EQ(list.Find(Object("band"))->bled->top, window.top);
    EXPECT_FALSE(list.Find(Object("plain"))->bled.has_value());
}

}  // namespace
}  // namespace spellspin::platform
