/*
 * Turns a text such as "540x960" into two side lengths, parsing each half on its own and storing
 * them only once both have passed.
 */
#include "app/window_size.h"

#include <charconv>

namespace spellspin::app {

bool ParseSize(std::string_view text, int& width, int& height) {
    constexpr int kMaxSide = 16384;
    const auto x = text.find('x');
    if (x == std::string_view::npos) {
        return false;
    }
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    int w = 0;
    int h = 0;
    auto [afterW, ew] = std::from_chars(begin, begin + x, w);
    auto [afterH, eh] = std::from_chars(begin + x + 1, end, h);
    // The end pointers reject trailing text such as "540x960x2", where from_chars stops at the
    // second x and still reports success with 960.
    if (ew != std::errc{} || eh != std::errc{} || afterW != begin + x || afterH != end || w <= 0 || h <= 0 ||
        w > kMaxSide || h > kMaxSide) {
        return false;
    }
    width = w;
    height = h;
    return true;
}

}  // namespace spellspin::app
