#pragma once

#include <string>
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

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<float> luminance_;  // 0 to 255, row by row
};

}  // namespace spellspin::desktop_test
