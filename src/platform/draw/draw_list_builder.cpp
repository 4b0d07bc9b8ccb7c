/*
 * Flattens a tree of objects into a draw list. `TreeWalker` goes down from the root, passing along
 * the parent's centre and the clip, and adds an item for an object that has parts; label lines and
 * input texts go into the list's shared vectors, where the item refers to them by index. The
 * list's canvas and text scale must be set before `AppendTree`, since items are placed and text is
 * sized by them.
 */
#include "platform/draw/draw_list_builder.h"

#include <limits>

#include "contracts/utf8.h"
#include "platform/draw/text_size.h"
#include "platform/scene/ui_object.h"

namespace spellspin::platform::draw {

namespace {

constexpr const char* kPasswordDot = "\u2022";

Box BoxAround(float centreX, float centreY, const Rect& rect) {
    return {centreX - rect.width / 2.0f, centreY - rect.height / 2.0f, rect.width, rect.height};
}

bool HasParts(const UiObject& o) { return o.image || o.label || o.input || o.button || o.renderer; }

// One dot per character, not per byte, so a two-byte letter does not show as two.
std::string Dots(const std::string& text) {
    std::string dots;
    for (std::size_t i = 0; i < text.size(); i += contracts::utf8::CharacterLength(text, i)) {
        dots += kPasswordDot;
    }
    return dots;
}

class TreeWalker {
public:
    TreeWalker(Layer layer, const TextMeasurer& measurer, DrawList& out, Detail detail)
        : layer_(layer), measurer_(measurer), out_(out), detail_(detail) {}

    // An inactive object takes its whole subtree with it. A parent is added before its children,
    // so they are painted over it.
    void Walk(UiObject& o, float parentX, float parentY, const std::optional<Box>& clip) {
        if (!o.activeSelf()) {
            return;
        }
        const float x = parentX + o.rect.x;
        const float y = parentY + o.rect.y;
        const Box box = BoxAround(x, y, o.rect);
        if (HasParts(o)) {
            Add(o, box, clip);
        }
        // A mask cuts its children, not itself, and nested masks narrow to what they share.
        std::optional<Box> inner = clip;
        if (o.masksChildren) {
            inner = clip ? clip->Intersect(box) : box;
        }
        for (const auto& child : o.children()) {
            Walk(*child, x, y, inner);
        }
    }

private:
    void Add(UiObject& o, const Box& box, const std::optional<Box>& clip) {
        Item& item = out_.items.emplace_back();
        item.object = &o;
        item.layer = layer_;
        item.button = o.button.has_value();
        item.rotationY = o.rotationY;
        item.canvas = box;
        item.window = out_.canvas.ToWindow(box);
        item.clip = clip;
        if (o.bleeds) {
            item.bled = out_.canvas.Bled(box);
        }
        if (o.input) {
            // A long text scrolls inside its field and never spills out.
            item.clip = clip ? clip->Intersect(box) : box;
        }
        item.image = o.image ? &*o.image : nullptr;
        item.texture = o.renderer ? &*o.renderer : nullptr;
        if (o.label) {
            item.label = &*o.label;
            if (detail_ == Detail::Painted) {
                // Taken before `BreakLines` appends: with 5 lines in the list and a label that
                // breaks into 2, firstLine is 5 and lineCount 2.
                item.lines.firstLine = out_.lines.size();
                item.textSize = GrownTextSize(measurer_, *o.label, box.width, box.height, out_.textScale);
                // Without wrapping, the box's width puts no limit on a line.
                const float width = o.label->wrap ? box.width : std::numeric_limits<float>::infinity();
                BreakLines(measurer_, o.label->text, item.textSize, width, o.label->wrap, out_.lines);
                item.lines.lineCount = out_.lines.size() - item.lines.firstLine;
            }
        }
        if (o.input) {
            item.input = out_.inputs.size();
            out_.inputs.push_back(Shown(*o.input));
        }
    }

    static InputPart Shown(const InputField& field) {
        InputPart part;
        part.focused = field.focused;
        // A focused empty field drops its placeholder, leaving room for the caret and the
        // composition.
        if (field.text.empty() && !field.focused) {
            part.shown = field.placeholder;
            part.placeholder = true;
        } else {
            part.shown = field.password ? Dots(field.text) : field.text;
            if (field.focused) {
                // Measured in shown bytes, after the dots are in: a password "abc" composing "d"
                // has 9 bytes typed, 3 composing and the caret at 12, as a dot takes 3 bytes in
                // UTF-8.
                const std::size_t typed = part.shown.size();
                part.shown += field.password ? Dots(field.composition) : field.composition;
                part.composing = part.shown.size() - typed;
            }
            part.caret = part.shown.size();
        }
        return part;
    }

    Layer layer_;
    const TextMeasurer& measurer_;
    DrawList& out_;
    Detail detail_;
};

}  // namespace

// Sums the same centres as `Walk`, but upwards from one object, and regardless of active flags and
// masks.
Box CanvasBox(const UiObject& object) {
    float x = 0.0f;
    float y = 0.0f;
    for (const UiObject* o = &object; o != nullptr; o = o->parent()) {
        x += o->rect.x;
        y += o->rect.y;
    }
    return BoxAround(x, y, object.rect);
}

void AppendTree(UiObject& root, Layer layer, const TextMeasurer& measurer, DrawList& out, Detail detail) {
    TreeWalker(layer, measurer, out, detail).Walk(root, 0.0f, 0.0f, std::nullopt);
}

// The first match wins, so an object listed again for its focus ring gives its earlier item. The
// pointer goes stale once `items` grows.
const Item* DrawList::Find(const UiObject& object) const {
    for (const Item& item : items) {
        if (item.object == &object) {
            return &item;
        }
    }
    return nullptr;
}

}  // namespace spellspin::platform::draw
