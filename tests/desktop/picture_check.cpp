/*
 * Turns a picture file into one luminance value per pixel and measures whether text can be seen
 * inside given boxes. MiddleOf trims a box and clips it to the picture; WhyNoTextIn counts dark
 * and light pixels there, while DarkAndLightIn picks the near-extremes from which both contrast
 * figures are made. The stroke count and the medians read the stored values directly. Nothing
 * changes after construction, so the checks can run in any order.
 */
#include "desktop/picture_check.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <SDL_image.h>

#include "platform/backends/sdl/sdl_handles.h"

namespace spellspin::desktop_test {

Picture::Picture(const std::string& file) {
    platform::sdl::SurfacePtr loaded(IMG_Load(file.c_str()));
    if (!loaded) {
        throw std::runtime_error("cannot read " + file + ": " + IMG_GetError());
    }
    // RGBA32 puts red, green, blue and alpha in that byte order on any machine, which the p[0] to
    // p[2] reads below rely on.
    platform::sdl::SurfacePtr rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    width_ = rgba->w;
    height_ = rgba->h;
    luminance_.resize(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_));
    for (int y = 0; y < height_; ++y) {
        // Rows are stepped by pitch, since a surface may pad them beyond 4 * width bytes.
        const auto* row = static_cast<const Uint8*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch;
        for (int x = 0; x < width_; ++x) {
            const Uint8* p = row + 4 * x;
            luminance_[static_cast<std::size_t>(y * width_ + x)] = 0.299f * p[0] + 0.587f * p[1] + 0.114f * p[2];
        }
    }
}

// The middle of the box: the letters, clear of the value in the corner.
std::vector<float> Picture::MiddleOf(const platform::draw::Box& box) const {
    // A 100x40 box at (20, 880) leaves x 40 to 99 and y 890 to 909, or 1200 pixels. For a box off
    // the picture the clipped limits cross, the loops do not run and the result is empty.
    const int left = std::max(0, static_cast<int>(box.left + box.width * 0.2f));
    const int right = std::min(width_, static_cast<int>(box.right() - box.width * 0.2f));
    const int top = std::max(0, static_cast<int>(box.top + box.height * 0.25f));
    const int bottom = std::min(height_, static_cast<int>(box.bottom() - box.height * 0.25f));
    std::vector<float> middle;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            middle.push_back(luminance_[static_cast<std::size_t>(y * width_ + x)]);
        }
    }
    return middle;
}

std::string Picture::WhyNoTextIn(const platform::draw::Box& box) const {
    const std::vector<float> middle = MiddleOf(box);
    if (middle.empty()) {
        return "the box lies off the picture";
    }
    int dark = 0;
    int light = 0;
    const int area = static_cast<int>(middle.size());
    for (const float l : middle) {
        dark += l < 80.0f ? 1 : 0;
        // A face as dark as a button's green still stands well clear of the strokes.
        light += l > 120.0f ? 1 : 0;
    }
    // Dark pixels must make up at least 1% and light ones at least half: 12 and 600 of 1200.
    // Multiplying instead of dividing keeps integer rounding out. Luminances from 80 to 120 count
    // as neither.
    const int dark100 = 100 * dark;
    if (dark100 < area) {
        return "no dark strokes (" + std::to_string(dark) + " of " + std::to_string(area) + " pixels)";
    }
    if (2 * light < area) {
        return "no light face under them (" + std::to_string(light) + " of " + std::to_string(area) + " pixels)";
    }
    return {};
}

std::optional<std::pair<float, float>> Picture::DarkAndLightIn(const platform::draw::Box& box) const {
    std::vector<float> middle = MiddleOf(box);
    if (middle.empty()) {
        return std::nullopt;
    }
    std::sort(middle.begin(), middle.end());
    const std::size_t last = middle.size() - 1;
    // For 1200 sorted values last is 1199, so these are indices 11 and 1187, which leaves a few
    // stray pixels out at both ends. A single pixel gives the same value twice.
    return std::pair{middle[last / 100], middle[last * 99 / 100]};
}

float Picture::ContrastIn(const platform::draw::Box& box) const {
    const auto ends = DarkAndLightIn(box);
    return ends ? ends->second - ends->first : 0.0f;
}

float Picture::ContrastRatioIn(const platform::draw::Box& box) const {
    const auto ends = DarkAndLightIn(box);
    if (!ends) {
        // The ratio of two equal luminances, so an empty box fails any demand for contrast.
        return 1.0f;
    }
    // The power of 2.2 approximates the step from stored values to linear light. Black against
    // white gives 1.05 / 0.05 = 21.
    const auto linear = [](float l) { return std::pow(l / 255.0f, 2.2f); };
    return (linear(ends->second) + 0.05f) / (linear(ends->first) + 0.05f);
}

int Picture::NarrowStrokesAcross(const platform::draw::Box& box) const {
    const int y = static_cast<int>(box.top + box.height / 2.0f);
    const int left = std::max(0, static_cast<int>(box.left + box.width * 0.1f));
    const int right = std::min(width_, static_cast<int>(box.right() - box.width * 0.1f));
    if (y < 0 || y >= height_ || left >= right) {
        return 0;
    }
    std::vector<float> row(luminance_.begin() + y * width_ + left, luminance_.begin() + y * width_ + right);
    std::vector<float> sorted = row;
    // Works on a copy, because finding the median reorders the values and the runs below need them
    // in picture order.
    std::nth_element(sorted.begin(), sorted.begin() + sorted.size() / 2, sorted.end());
    const float usual = sorted[sorted.size() / 2];
    const int widest = static_cast<int>(box.width / 8.0f);
    int strokes = 0;
    int run = 0;
    // Goes one step past the end so that a run touching the right edge is closed and counted too.
    // In a box 80 wide, runs of 1 to 10 pixels count and longer ones do not.
    for (std::size_t x = 0; x <= row.size(); ++x) {
        if (x < row.size() && std::abs(row[x] - usual) > 60.0f) {
            ++run;
            continue;
        }
        strokes += run > 0 && run <= widest ? 1 : 0;
        run = 0;
    }
    return strokes;
}

namespace {

// Takes its own copy to reorder. The line must hold at least one value; for an even count the
// upper of the two middle values is returned.
float Median(std::vector<float> line) {
    std::nth_element(line.begin(), line.begin() + static_cast<std::ptrdiff_t>(line.size() / 2), line.end());
    return line[line.size() / 2];
}

}  // namespace

float Picture::RowMedian(int y) const {
    // A row outside the picture is read as the nearest edge row, so -1 gives row 0; ColumnMedian
    // treats x likewise.
    const auto begin = luminance_.begin() + static_cast<std::ptrdiff_t>(std::clamp(y, 0, height_ - 1) * width_);
    return Median(std::vector<float>(begin, begin + width_));
}

float Picture::ColumnMedian(int x) const {
    std::vector<float> column;
    for (int y = 0; y < height_; ++y) {
        column.push_back(luminance_[static_cast<std::size_t>(y * width_ + std::clamp(x, 0, width_ - 1))]);
    }
    return Median(std::move(column));
}

}  // namespace spellspin::desktop_test
