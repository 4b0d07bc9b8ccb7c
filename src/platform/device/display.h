#pragma once

#include <cstdint>

namespace spellspin::platform {

// The window's size in pixels. A window wider than it is high is landscape.
struct Display {
    int32_t width = 1080;
    int32_t height = 1920;

    bool IsPortrait() const { return width < height; }
};

}  // namespace spellspin::platform
