/*
 * Scales each inset by itself and rounds to the nearest pixel: 47 at 0.5 gives 24.
 */
#include "platform/device/safe_area.h"

#include <cmath>

namespace spellspin::platform {

SafeArea SafeArea::Scaled(double factor) const {
    const auto scaled = [factor](int32_t inset) { return static_cast<int32_t>(std::lround(inset * factor)); };
    return {scaled(left), scaled(top), scaled(right), scaled(bottom)};
}

}  // namespace spellspin::platform
