#pragma once

#include <string_view>

namespace spellspin::app {

// "540x960" as width and height in pixels; false when it is not two positive
// decimal numbers of at most 16384 joined by an x.
bool ParseSize(std::string_view text, int& width, int& height);

}  // namespace spellspin::app
