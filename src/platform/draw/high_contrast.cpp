#include "platform/draw/high_contrast.h"

#include <algorithm>
#include <cmath>

#include "platform/draw/colours.h"
#include "platform/scene/ui_object.h"

namespace spellspin::platform::draw {

namespace {

constexpr Color kBlack{0.0f, 0.0f, 0.0f, 1.0f};
// A field's placeholder stays lighter than what is typed, and still 8.9:1
// on its white plate.
constexpr Color kPlaceholder{0.29f, 0.29f, 0.29f, 1.0f};
// Where black and white letters stand equally far from a colour: above it,
// the layout meant the text light.
constexpr float kLightFrom = 0.179f;
// The plate's margin round the letters: part of the font size, and part of
// the line's width, since the window's and the page's fonts may draw a line
// a little wider than the engine measured it.
constexpr float kPadAcross = 0.3f;
constexpr float kPadAcrossOfWidth = 0.05f;
constexpr float kPadDown = 0.06f;
// The painters centre a label's lines a line skip apart, each line's
// descenders inside its skip: 1.164 of the font size in the window, 1.17 in
// the page.
constexpr float kLineSkip = 1.17f;
// Parts of the font size from a line's top to its ascenders, and from just
// under its baseline (where small figures' last pixels fall) to its bottom.
constexpr float kAscendersFrom = 0.17f;
constexpr float kBaselineAbove = 0.12f;
// The outline's bands in canvas pixels, each at least two window pixels.
constexpr float kDarkBand = 4.0f;
constexpr float kLightBand = 3.0f;
constexpr float kThinnestBand = 2.0f;

float Linear(float channel) {
    const float c = std::clamp(channel, 0.0f, 1.0f);
    return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}

bool HasText(std::string_view text) { return text.find_first_not_of(" \t\n") != std::string_view::npos; }

// A label's plate in canvas pixels, and how far its top and its bottom may
// give way to a text drawn before it: down to its first line's ascenders,
// up to just under its last line's baseline.
struct Extent {
    Box plate;
    float lowestTop = 0.0f;
    float highestBottom = 0.0f;
};

// Where a label's lines stand as the painters place them: the block centred
// down the box, each line along it by its alignment.
Extent TextExtent(const DrawList& list, const Item& item) {
    float widest = 0.0f;
    for (std::size_t k = 0; k < item.lines.lineCount; ++k) {
        widest = std::max(widest, list.lines[item.lines.firstLine + k].width);
    }
    const Label& label = *item.label;
    const float height = static_cast<float>(item.lines.lineCount) * kLineSkip * item.textSize;
    const Box& box = item.canvas;
    float left = box.left;
    if (label.align == Align::Center) {
        left = box.left + (box.width - widest) / 2.0f;
    } else if (label.align == Align::Right) {
        left = box.right() - widest;
    }
    const float across = item.textSize * kPadAcross + widest * kPadAcrossOfWidth;
    const float down = item.textSize * kPadDown;
    const float top = box.top + (box.height - height) / 2.0f;
    return {{left - across, top - down, widest + 2.0f * across, height + 2.0f * down},
            top + kAscendersFrom * item.textSize,
            top + height - kBaselineAbove * item.textSize};
}

// A plate drawn over the edge of an earlier text's plate would cut that
// text's descenders or accents off (a big score under its caption): it gives
// way as far as its own letters allow. Texts that still meet are the layout
// audit's to report.
void GiveWay(const DrawList& list, const Item& item, const Extent& extent, Box& plate) {
    const Box limits = list.canvas.ToWindow({0.0f, extent.lowestTop, 0.0f, extent.highestBottom - extent.lowestTop});
    float top = plate.top;
    float bottom = plate.bottom();
    for (const Item& earlier : list.items) {
        if (&earlier == &item) {
            break;
        }
        if (earlier.layer != item.layer || !earlier.plate || earlier.plate->colour.a <= 0.0f) {
            continue;
        }
        const Box& other = earlier.plate->window;
        const bool across = other.left < plate.right() && plate.left < other.right();
        if (!across || other.top >= bottom || top >= other.bottom()) {
            continue;
        }
        // Only a text beside this one, above or below: one drawn under it
        // (a shadow of the same words) is covered whole.
        const float middle = other.top + other.height / 2.0f;
        if (middle < top) {
            top = std::max(top, std::min(other.bottom(), limits.top));
        } else if (middle > bottom) {
            bottom = std::min(bottom, std::max(other.top, limits.bottom()));
        }
    }
    plate.top = top;
    plate.height = std::max(0.0f, bottom - top);
}

// How much of a button shows: it fades in and out with its picture and its
// text, its own or its children's (a button may be a bare tap area round
// them), and one with none of them shows nothing to outline.
float Opacity(const UiObject& o) {
    float alpha = o.input ? 1.0f : 0.0f;
    if (o.image && !o.image->sprite.empty()) {
        alpha = std::max(alpha, o.image->color.a);
    }
    if (o.label && HasText(o.label->text)) {
        alpha = std::max(alpha, o.label->color.a);
    }
    for (const auto& child : o.children()) {
        if (child->activeSelf()) {
            alpha = std::max(alpha, Opacity(*child));
        }
    }
    return alpha;
}

void PlateLabel(const DrawList& list, Item& item) {
    const Label& label = *item.label;
    if (label.color.a <= 0.0f || item.lines.lineCount == 0 || !HasText(label.text)) {
        return;
    }
    const bool light = Luminance(label.color) > kLightFrom;
    const Color plate = light ? kBlack : kWhite;
    const Color ink = light ? kWhite : kBlack;
    const Extent extent = TextExtent(list, item);
    Box box = list.canvas.ToWindow(extent.plate);
    GiveWay(list, item, extent, box);
    item.plate = Fill{box, plate.WithAlpha(label.color.a)};
    item.ink = ink.WithAlpha(label.color.a);
}

void PlateInput(const DrawList& list, Item& item) {
    item.plate = Fill{item.window, kWhite};
    item.ink = list.inputs[*item.input].placeholder ? kPlaceholder : kBlack;
}

}  // namespace

float Luminance(const Color& colour) {
    return 0.2126f * Linear(colour.r) + 0.7152f * Linear(colour.g) + 0.0722f * Linear(colour.b);
}

float ContrastRatio(const Color& a, const Color& b) {
    const float la = Luminance(a);
    const float lb = Luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

void ApplyHighContrast(DrawList& list) {
    for (Item& item : list.items) {
        if (item.layer == Layer::Focus) {
            continue;
        }
        if (item.label) {
            PlateLabel(list, item);
        }
        if (item.input) {
            PlateInput(list, item);
        }
        item.outlined = (item.button || item.input) && Opacity(*item.object) > 0.0f;
    }
}

Color InkOf(const Item& item, const Color& own) { return item.ink.value_or(own); }

std::array<Fill, 8> OutlineOf(const DrawList& list, const Item& item) {
    const float dark = std::max(kThinnestBand, std::round(kDarkBand * list.canvas.scale));
    const float light = std::max(kThinnestBand, std::round(kLightBand * list.canvas.scale));
    const auto band = [](const Box& b, float thick, const Color& colour) {
        const float side = std::max(0.0f, b.height - 2.0f * thick);
        return std::array<Fill, 4>{Fill{{b.left, b.top, b.width, thick}, colour},
                                   Fill{{b.left, b.bottom() - thick, b.width, thick}, colour},
                                   Fill{{b.left, b.top + thick, thick, side}, colour},
                                   Fill{{b.right() - thick, b.top + thick, thick, side}, colour}};
    };
    const Box& outer = item.window;
    const Box inner{outer.left + dark, outer.top + dark, std::max(0.0f, outer.width - 2.0f * dark),
                    std::max(0.0f, outer.height - 2.0f * dark)};
    const float alpha = Opacity(*item.object);
    const auto a = band(outer, dark, kBlack.WithAlpha(alpha));
    const auto b = band(inner, light, kWhite.WithAlpha(alpha));
    return {a[0], a[1], a[2], a[3], b[0], b[1], b[2], b[3]};
}

}  // namespace spellspin::platform::draw
