#pragma once

#include "platform/backends/sdl/font_set.h"
#include "platform/draw/text_measurer.h"

namespace spellspin::platform::sdl {

// Text widths in the fonts the window draws with, measured at the canvas
// size, so a label's line breaks and alignment are the ones it is drawn with.
class TtfMeasurer final : public draw::TextMeasurer {
public:
    explicit TtfMeasurer(FontSet& fonts) : fonts_(fonts) {}
    float Width(std::string_view utf8, float size) const override;

private:
    FontSet& fonts_;
};

}  // namespace spellspin::platform::sdl
