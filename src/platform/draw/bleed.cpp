#include "platform/draw/bleed.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace spellspin::platform::draw {

namespace {

// A material whose tiles would be this many is drawn with fewer, larger
// ones: no frame copies a picture more often than this.
constexpr std::size_t kMostTiles = 4096;

// Where a row or a column of pieces starts and ends, and what of the
// picture it shows.
struct Span {
    float from;
    float to;
    int source;
    int sourceSize;
};

// The edge is taken one texture pixel in: the outermost one is only partly
// covered where the picture's shapes are smoothed, and would run out paler.
// The pieces meet on whole pixels, or a painter's rounding leaves a hairline
// of what lies under them where the box ends.
std::array<Span, 3> Spans(float bledStart, float start, float end, float bledEnd, int size) {
    const int in = size > 2 ? 1 : 0;
    const float from = std::round(start);
    const float to = std::round(end);
    return {{{std::floor(bledStart), from, in, 1}, {from, to, 0, size}, {to, std::ceil(bledEnd), size - 1 - in, 1}}};
}

float Fraction(float v) { return v - std::floor(v); }

}  // namespace

Box VisibleArea(const DrawList& list, const Item& item) {
    Box visible = item.bled ? list.canvas.WindowBounds().Intersect(*item.bled) : list.canvas.bounds();
    if (item.texture) {
        visible = visible.Intersect(item.bled ? *item.bled : item.canvas);
    }
    if (item.clip) {
        visible = visible.Intersect(*item.clip);
    }
    return visible;
}

std::vector<EdgePiece> EdgePieces(const Box& box, const Box& bled, int width, int height) {
    std::vector<EdgePiece> pieces;
    if (width <= 0 || height <= 0) {
        return pieces;
    }
    for (const Span& row : Spans(bled.top, box.top, box.bottom(), bled.bottom(), height)) {
        for (const Span& column : Spans(bled.left, box.left, box.right(), bled.right(), width)) {
            if (row.to - row.from > 0.0f && column.to - column.from > 0.0f) {
                pieces.push_back({column.source, row.source, column.sourceSize, row.sourceSize,
                                  {column.from, row.from, column.to - column.from, row.to - row.from}});
            }
        }
    }
    return pieces;
}

Tiling TilingOf(const DrawList& list, const Item& item, float naturalWidth, float naturalHeight) {
    const Box area = list.canvas.ToWindow(item.bled ? *item.bled : item.canvas);
    const Box own = item.window;
    float w = std::max(1.0f, std::round(naturalWidth * list.canvas.scale));
    float h = std::max(1.0f, std::round(naturalHeight * list.canvas.scale));
    while (std::ceil(area.width / w + 1.0f) * std::ceil(area.height / h + 1.0f) > static_cast<float>(kMostTiles)) {
        w *= 2.0f;
        h *= 2.0f;
    }
    Tiling tiling;
    tiling.tileWidth = static_cast<int>(w);
    tiling.tileHeight = static_cast<int>(h);
    const float originX = own.left - Fraction(item.texture ? item.texture->offsetX : 0.0f) * w;
    const float originY = own.top - Fraction(item.texture ? item.texture->offsetY : 0.0f) * h;
    const float firstX = originX - std::ceil((originX - area.left) / w) * w;
    const float firstY = originY - std::ceil((originY - area.top) / h) * h;
    for (float y = firstY; y < area.bottom(); y += h) {
        for (float x = firstX; x < area.right(); x += w) {
            tiling.tiles.push_back({x, y, w, h});
        }
    }
    return tiling;
}

}  // namespace spellspin::platform::draw
