#pragma once

#include <cstdint>

#include "platform/device/safe_area.h"

namespace spellspin::platform {

// The window's size in pixels. A window wider than it is high is landscape.
struct Display {
    int32_t width = 1080;
    int32_t height = 1920;
    // What of the window a phone's notch or home indicator leaves free: the
    // canvas is fitted inside it, only art that bleeds reaches under them.
    SafeArea safeArea{};

    bool IsPortrait() const { return width < height; }
};

}  // namespace spellspin::platform
