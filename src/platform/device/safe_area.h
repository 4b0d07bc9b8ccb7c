#pragma once

#include <cstdint>

namespace spellspin::platform {

// How far in from each edge of the window everything is seen whole and can be
// touched: on a phone the notch, the rounded corners and the home indicator
// cover the rest. In window pixels. A desktop window has none; the browser
// reads the page's env(safe-area-inset-*); the script driver sets them, so a
// test can give any window a phone's.
struct SafeArea {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;

    bool operator==(const SafeArea&) const = default;

    // The same insets for a window `factor` times as large (a picture drawn
    // at another size than the window).
    SafeArea Scaled(double factor) const;
};

}  // namespace spellspin::platform
