#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/draw/canvas.h"

namespace spellspin::desktop_test {

// A PNG read back for checking what was drawn.
class Picture {
public:
    explicit Picture(const std::string& file);
    int width() const { return width_; }
    int height() const { return height_; }
    // Why a box of the picture shows no text: empty when it does. Text is
    // dark strokes on a lighter face: the box's middle holds both clearly
    // dark pixels and pixels well lighter than them, the dark ones a small
    // part of it.
    std::string WhyNoTextIn(const platform::draw::Box& box) const;
    // How far apart in luminance (0 to 255) the box's middle's ink and face
    // stand, either way round: its 99th against its 1st percentile, so that
    // one thin letter still counts.
    float ContrastIn(const platform::draw::Box& box) const;
    // The contrast ratio a reader's eye meets in the box's middle, as colour
    // guidelines count it: (lighter + 0.05) / (darker + 0.05) in linear
    // light, between its 99th and its 1st percentile. 4.5 reads easily.
    float ContrastRatioIn(const platform::draw::Box& box) const;
    // Letters crossed by the box's middle row, dark on light or light on
    // dark: narrow runs (at most an eighth of the box wide) of pixels that
    // stand well apart from the row's usual one. A plain face, a rim or a
    // picture's edge gives none or few.
    int NarrowStrokesAcross(const platform::draw::Box& box) const;
    // The median luminance of a row or a column: what a bar along it (black
    // round a fitted canvas) sets, and a picture here and there does not.
    float RowMedian(int y) const;
    float ColumnMedian(int x) const;

private:
    std::vector<float> MiddleOf(const platform::draw::Box& box) const;
    // The box's middle's 1st and 99th percentile luminance, or nothing
    // where the box holds no pixel.
    std::optional<std::pair<float, float>> DarkAndLightIn(const platform::draw::Box& box) const;

    int width_ = 0;
    int height_ = 0;
    std::vector<float> luminance_;  // 0 to 255, row by row
};

}  // namespace spellspin::desktop_test
