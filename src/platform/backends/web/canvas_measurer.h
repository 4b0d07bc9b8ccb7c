#pragma once

#include <string>
#include <unordered_map>

#include "platform/draw/text_measurer.h"

namespace spellspin::platform::web {

// Widths from the browser's own text layout (measureText), in the font the
// canvas draws with. Labels are laid out every frame, so each text and size
// is asked of the browser once and kept.
class CanvasMeasurer final : public draw::TextMeasurer {
public:
    // More texts than this and the cache starts again: typed names and
    // changing scores must not grow it without end.
    static constexpr std::size_t kKept = 4096;

    float Width(std::string_view utf8, float size) const override;

private:
    mutable std::unordered_map<std::string, float> widths_;
};

}  // namespace spellspin::platform::web
