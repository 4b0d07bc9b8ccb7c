#pragma once

namespace spellspin::platform {

// A view the player scrolls: by the wheel or a drag over it, and by the
// arrow, page, Home and End keys when it is the topmost one shown.
class Scrollable {
public:
    virtual ~Scrollable() = default;
    // Moves the view `pixels` canvas pixels further down its content
    // (negative: back up), stopping at either end.
    virtual void ScrollBy(float pixels) = 0;
    // What one wheel notch or arrow key moves, and what a page key moves.
    virtual float LineStep() const = 0;
    virtual float PageStep() const = 0;
};

}  // namespace spellspin::platform
