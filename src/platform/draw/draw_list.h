#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/draw/canvas.h"
#include "platform/draw/text_measurer.h"
#include "platform/scene/components.h"

namespace spellspin::platform {
class UiObject;
}

namespace spellspin::platform::draw {

// The focus ring is drawn over everything and takes no taps.
enum class Layer : uint8_t { Screen, Dialog, Focus };

// A label laid out: its lines are lines[firstLine, firstLine + lineCount) of
// the draw list.
struct LabelLines {
    std::size_t firstLine = 0;
    std::size_t lineCount = 0;
};

// An input field as shown: its text, dots for a password, or the placeholder;
// in a focused field, followed by what the input method is composing.
struct InputPart {
    std::string shown;
    bool placeholder = false;
    bool focused = false;
    std::size_t caret = 0;  // byte offset into `shown` where the caret stands
    // Bytes of `shown` just before the caret that are the composition, which
    // a renderer marks as not yet typed; 0 when there is none.
    std::size_t composing = 0;
};

// A solid rectangle in window pixels.
struct Fill {
    Box window;
    Color colour;
};

// One object as it is drawn this frame. Its parts point into the object:
// a list is good until the tree next changes, which is all a renderer needs,
// and building one copies no text.
struct Item {
    UiObject* object = nullptr;
    Layer layer = Layer::Screen;
    // A button takes a tap, whether or not it can be pressed now.
    bool button = false;
    float rotationY = 0.0f;
    Box canvas;  // in canvas pixels
    Box window;  // the same, in window pixels
    std::optional<Box> clip;  // in canvas pixels, from a masking ancestor
    // In canvas pixels, for art that bleeds: `canvas` run on to the window's
    // edges where it meets the canvas's. Its art is drawn in `canvas` and
    // carried on out to here; taps and the audit see `canvas` alone.
    std::optional<Box> bled;
    const Image* image = nullptr;
    const Label* label = nullptr;
    // The label's font size as drawn, in canvas pixels: its own, grown by
    // the player's text size as far as its box allows (see GrownTextSize).
    float textSize = 0.0f;
    LabelLines lines;
    const Renderer* texture = nullptr;
    std::optional<std::size_t> input;  // into DrawList::inputs
    // High contrast's additions (see high_contrast.h): the text's plate and
    // ink, painted in place of the label's own colour, and a button's outline.
    std::optional<Fill> plate;
    std::optional<Color> ink;
    bool outlined = false;
};

// Everything a frame shows, bottom to top: the screen's active objects in
// tree order, then the dialog layer, then the focus ring.
struct DrawList {
    Canvas canvas;
    // The player's text size as a factor: 1, 1.25 or 1.5.
    float textScale = 1.0f;
    std::vector<Item> items;
    std::vector<TextLine> lines;
    std::vector<InputPart> inputs;
    // The item with the keyboard's focus, into `items`; none when nothing
    // can have it.
    std::optional<std::size_t> focused;

    void Clear() {
        items.clear();
        lines.clear();
        inputs.clear();
        focused.reset();
    }
    const Item* Find(const UiObject& object) const;
};

// Where a frame's list comes from: it is built when someone asks, so a
// frame nobody looks at (the headless one's) costs no list.
class ListSource {
public:
    // The draw list of the tree as it stands now.
    virtual const DrawList& CurrentDrawList() = 0;

protected:
    ~ListSource() = default;
};

// Draws a frame; a window or a page paints its list, the headless one
// counts it without building one.
class Renderer {
public:
    virtual ~Renderer() = default;
    virtual void Draw(ListSource& frame) = 0;
};

}  // namespace spellspin::platform::draw
