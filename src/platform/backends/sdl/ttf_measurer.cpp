/*
 * Measures at the size rounded to a whole number, so 17.6 is measured as 18.
 */
#include "platform/backends/sdl/ttf_measurer.h"

#include <cmath>

namespace spellspin::platform::sdl {

float TtfMeasurer::Width(std::string_view utf8, float size) const {
    return static_cast<float>(fonts_.Width(utf8, static_cast<int>(std::lround(size))));
}

}  // namespace spellspin::platform::sdl
