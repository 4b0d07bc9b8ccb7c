#pragma once

#include "platform/draw/text_measurer.h"

namespace spellspin::platform {

// Text widths without a font file: the advances of DejaVu Sans, the face the
// window and the browser draw Latin text with, and a whole em for Chinese
// (WenQuanYi Micro Hei draws every ideograph one em wide). Layouts and line
// breaks come out the same on every machine and as wide as a player sees
// them; kMeasurerAgreement says how close.
class FaceTableMeasurer final : public draw::TextMeasurer {
public:
    float Width(std::string_view utf8, float size) const override;
};

}  // namespace spellspin::platform
