#include "platform/draw/layout_audit.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/draw/draw_list_builder.h"
#include "platform/scene/ui_object.h"

namespace spellspin::platform::draw {

namespace {

// Rounding of a box's edges that nobody can see.
constexpr float kSlack = 1.0f;
// Under this alpha a part shows nothing.
constexpr float kInvisible = 0.02f;

bool Related(const UiObject* a, const UiObject* b) {
    for (const UiObject* o = a; o != nullptr; o = o->parent()) {
        if (o == b) {
            return true;
        }
    }
    for (const UiObject* o = b; o != nullptr; o = o->parent()) {
        if (o == a) {
            return true;
        }
    }
    return false;
}

// The nearest object that is or holds every one of `objects`.
const UiObject* CommonAncestor(const std::vector<const UiObject*>& objects) {
    const UiObject* common = objects.front();
    for (const UiObject* o : objects) {
        while (common != nullptr && !Related(common, o)) {
            common = common->parent();
        }
        if (common != nullptr && o != common) {
            // `o` may hold `common`: then `o` is the nearer one holding both.
            for (const UiObject* up = common; up != nullptr; up = up->parent()) {
                if (up == o) {
                    common = o;
                    break;
                }
            }
        }
    }
    return common;
}

// The object, or the nearest ancestor, declared to cover; null when none is.
const UiObject* Cover(const UiObject* o) {
    for (; o != nullptr; o = o->parent()) {
        if (o->covers) {
            return o;
        }
    }
    return nullptr;
}

bool Inside(const Box& inner, const Box& outer) {
    return inner.left >= outer.left - kSlack && inner.top >= outer.top - kSlack &&
           inner.right() <= outer.right() + kSlack && inner.bottom() <= outer.bottom() + kSlack;
}

bool Meet(const Box& a, const Box& b) {
    const Box both = a.Intersect(b);
    return both.width > kSlack && both.height > kSlack;
}

std::string Figure(float v) { return std::to_string(static_cast<int>(std::lround(v))); }

// What a player sees of one item: a label's text where it is drawn, a
// button's box, each cut by its mask.
struct Seen {
    const Item* item = nullptr;
    bool text = false;
    Box box;  // in canvas pixels, inside the mask
};

class Auditor {
public:
    Auditor(const DrawList& list, const TextMeasurer& measurer) : list_(list), widest_(measurer) {}

    std::vector<LayoutFinding> Run() {
        for (const Item& item : list_.items) {
            if (item.label != nullptr) {
                Text(item);
            }
            if (item.button) {
                Button(item);
            }
        }
        for (std::size_t b = 0; b < seen_.size(); ++b) {
            for (std::size_t a = 0; a < b; ++a) {
                Pair(seen_[a], seen_[b]);
            }
        }
        for (const Item& item : list_.items) {
            Frame(item);
        }
        return std::move(findings_);
    }

private:
    static Box Visible(const Item& item, const Box& box) { return item.clip ? box.Intersect(*item.clip) : box; }

    void Add(LayoutFinding::Kind kind, const Item& item, const Item* other, std::string detail) {
        findings_.push_back({kind, item.object, other ? other->object : nullptr, std::move(detail)});
    }

    void Text(const Item& item) {
        const Label& label = *item.label;
        if (label.color.a < kInvisible || label.text.find_first_not_of(" \n") == std::string::npos) {
            return;
        }
        const Box& box = item.canvas;
        std::vector<TextLine> lines;
        const float wrapWidth = label.wrap ? box.width : std::numeric_limits<float>::infinity();
        BreakLines(widest_, label.text, item.textSize, wrapWidth, label.wrap, lines);
        float width = 0.0f;
        for (const TextLine& line : lines) {
            width = std::max(width, line.width);
        }
        const float height = TextBlockHeight(lines.size(), item.textSize);
        float left = box.left;
        if (label.align == Align::Center) {
            left = box.left + (box.width - width) / 2.0f;
        } else if (label.align == Align::Right) {
            left = box.right() - width;
        }
        const Box text{left, box.top + (box.height - height) / 2.0f, width, height};
        if (!Inside(text, box)) {
            Add(LayoutFinding::Kind::TextOutsideBox, item, nullptr,
                "\"" + label.text + "\" " + Figure(width) + " x " + Figure(height) + " in " + Figure(box.width) +
                    " x " + Figure(box.height));
        }
        // A row scrolled part way out of its view is cut on purpose.
        if (item.clip && Inside(box, *item.clip) && !Inside(text, *item.clip)) {
            Add(LayoutFinding::Kind::TextOutsideMask, item, nullptr, "\"" + label.text + "\"");
        }
        const Box shown = Visible(item, text);
        if (shown.width > 0.0f && shown.height > 0.0f) {
            seen_.push_back({&item, true, shown});
        }
    }

    void Button(const Item& item) {
        const Box shown = Visible(item, item.canvas);
        if (shown.width <= 0.0f || shown.height <= 0.0f) {
            return;
        }
        // A shade that takes every tap around a page may reach past the
        // canvas: none of the canvas is out of its reach.
        const Box canvas = list_.canvas.bounds();
        if (!Inside(shown, canvas) && !Inside(canvas, shown)) {
            Add(LayoutFinding::Kind::OffCanvas, item, nullptr,
                Figure(shown.left) + ", " + Figure(shown.top) + ", " + Figure(shown.width) + " x " +
                    Figure(shown.height) + " on " + Figure(list_.canvas.width) + " x " + Figure(list_.canvas.height));
        }
        seen_.push_back({&item, false, shown});
    }

    static bool Covered(const Item& under, const Item& over) {
        if (over.layer == Layer::Dialog && under.layer == Layer::Screen) {
            return true;
        }
        const UiObject* cover = Cover(over.object);
        return cover != nullptr && !Related(cover, under.object);
    }

    // A caption: a label's text on a button, drawn over it or on a button
    // that shows no picture of its own.
    static bool Caption(const Seen& first, const Seen& second) {
        const Seen& text = first.text ? first : second;
        const Seen& button = first.text ? second : first;
        if (!text.text || button.text || !Inside(text.box, button.box)) {
            return false;
        }
        const Image* face = button.item->image;
        const bool bare = face == nullptr || face->sprite.empty() || face->color.a < kInvisible;
        return &text == &second || bare;
    }

    void Pair(const Seen& under, const Seen& over) {
        if (under.item->object == over.item->object || Related(under.item->object, over.item->object) ||
            !Meet(under.box, over.box) || Covered(*under.item, *over.item) || Caption(under, over)) {
            return;
        }
        Add(LayoutFinding::Kind::Overlap, *under.item, over.item,
            std::string(under.text ? "text" : "button") + " under " + (over.text ? "text" : "button"));
    }

    // An image drawn over labels or buttons stands on one of them (a badge,
    // an icon), or frames one thing: all it lies over is one object and what
    // that holds, and that object lies inside it (a highlight round a tile).
    // Otherwise it points at nothing, or covers what it does not belong to.
    void Frame(const Item& item) {
        const Image* image = item.image;
        if (image == nullptr || item.button || image->sprite.empty() || image->color.a < kInvisible ||
            item.layer == Layer::Dialog || Cover(item.object) != nullptr) {
            return;
        }
        const Box box = Visible(item, item.canvas);
        std::vector<const UiObject*> under;
        for (const Seen& s : seen_) {
            if (s.item >= &item) {
                break;
            }
            if (Related(s.item->object, item.object) || !Meet(s.box, box)) {
                continue;
            }
            if (Inside(box, s.box)) {
                return;
            }
            under.push_back(s.item->object);
        }
        if (under.empty()) {
            return;
        }
        const UiObject* framed = CommonAncestor(under);
        if (framed != nullptr && framed->rect.width > 0.0f && Inside(CanvasBox(*framed), box)) {
            return;
        }
        Add(LayoutFinding::Kind::FrameOverNothing, item, nullptr,
            "\"" + image->sprite + "\" over " + under.front()->name() +
                (under.size() > 1 ? " and " + std::to_string(under.size() - 1) + " more" : ""));
    }

    const DrawList& list_;
    WidestMeasurer widest_;
    std::vector<Seen> seen_;
    std::vector<LayoutFinding> findings_;
};

const char* KindText(LayoutFinding::Kind kind) {
    switch (kind) {
        case LayoutFinding::Kind::TextOutsideBox:
            return "text outside its box";
        case LayoutFinding::Kind::TextOutsideMask:
            return "text cut by its mask";
        case LayoutFinding::Kind::Overlap:
            return "overlap";
        case LayoutFinding::Kind::FrameOverNothing:
            return "frame over nothing";
        case LayoutFinding::Kind::OffCanvas:
            return "off the canvas";
    }
    return "";
}

}  // namespace

// A finding is one line: a line break in a text shows as "\n".
static std::string OneLine(std::string text) {
    for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 2)) {
        text.replace(at, 1, "\\n");
    }
    return text;
}

std::string LayoutFinding::Describe() const {
    std::string line = KindText(kind);
    line += ": ";
    line += object ? object->name() : "?";
    if (other != nullptr) {
        line += " and " + other->name();
    }
    if (!detail.empty()) {
        line += " (" + OneLine(detail) + ")";
    }
    return line;
}

std::vector<LayoutFinding> AuditLayout(const DrawList& list, const TextMeasurer& measurer) {
    return Auditor(list, measurer).Run();
}

}  // namespace spellspin::platform::draw
