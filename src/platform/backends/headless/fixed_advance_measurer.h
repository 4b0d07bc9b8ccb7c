#pragma once

#include "platform/draw/text_measurer.h"

namespace spellspin::platform {

// Text widths without a font: half the font size a character, a whole one
// for the wide characters of Chinese, so layouts and line breaks come out the
// same on every machine.
class FixedAdvanceMeasurer final : public draw::TextMeasurer {
public:
    float Width(std::string_view utf8, float size) const override;
};

}  // namespace spellspin::platform
