#pragma once

#include <string>
#include <vector>

#include "platform/draw/draw_list.h"
#include "platform/draw/text_measurer.h"

namespace spellspin::platform::draw {

// What a player would call broken in a frame.
struct LayoutFinding {
    enum class Kind {
        TextOutsideBox,   // a label's text, laid out by its wrap rule, is wider or taller than its box
        TextOutsideMask,  // a label shown whole in its masking parent, whose text the mask cuts
        Overlap,          // two labels or buttons on one another, neither declared to cover
        FrameOverNothing, // an image lying over labels or buttons without framing any of them
        OffCanvas,        // a button partly off the canvas
    };
    Kind kind;
    const UiObject* object = nullptr;
    const UiObject* other = nullptr;  // the second of an overlap
    std::string detail;

    // One line: what is wrong, the objects' names and the figures.
    std::string Describe() const;
};

// Audits a built draw list. Texts are laid out again with `measurer` widened
// by MeasurerAgreement, so what passes here passes on every backend. An
// object declared `covers` (and everything under it), and the dialog layer,
// may lie over what is drawn before it.
std::vector<LayoutFinding> AuditLayout(const DrawList& list, const TextMeasurer& measurer);

}  // namespace spellspin::platform::draw
