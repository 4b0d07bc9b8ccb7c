/*
 * Turns a draw list into calls on the page's SpellSpinPage object, painting only what differs from
 * the last painted frame. Draw takes in the names of newly arrived art, digests the list and
 * returns early when nothing changed. Otherwise Reaches works out where each item can leave ink,
 * those reaches are compared with the stored ones, and Paint walks the items between a begin and
 * an end call. The digest, the looks and the painted reaches live on from frame to frame, and the
 * last two are matched to the list's items by index.
 */
#include "platform/backends/web/canvas_renderer.h"

#include <emscripten.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "platform/draw/list_digest.h"
#include "platform/draw/bleed.h"
#include "platform/draw/composition_mark.h"
#include "platform/draw/field_look.h"
#include "platform/draw/high_contrast.h"
#include "platform/draw/ink_reach.h"
#include "platform/draw/turn.h"

namespace spellspin::platform::web {

namespace {

// Line spacing as a part of the font size: what the browser's sans-serif
// fonts (DejaVu Sans, WenQuanYi) leave between lines.
constexpr float kLineSkip = 1.17f;

// The names of the art that arrived since the last frame, one a line, in
// memory the caller frees; null when none did.
EM_JS(char*, spellspin_art_arrived, (), {
    var arrived = SpellSpinPage.takeArtArrived();
    if (arrived.length === 0) return 0;
    var text = arrived.join('\n');
    var size = lengthBytesUTF8(text) + 1;
    var out = _malloc(size);
    stringToUTF8(text, out, size);
    return out;
});
// A frame starts: the whole canvas, or only the boxes (x, y, w, h each)
// that changed.
EM_JS(void, spellspin_begin, (int paper, const float* boxes, int count), {
    var areas = null;
    if (count > 0) {
        areas = [];
        for (var i = 0; i < count; ++i) {
            // HEAPF32 is indexed in floats, so the byte address is divided by four: boxes at byte
            // 1000 start at index 250, and box 2 at 258.
            var at = (boxes >> 2) + 4 * i;
            areas.push([HEAPF32[at], HEAPF32[at + 1], HEAPF32[at + 2], HEAPF32[at + 3]]);
        }
    }
    SpellSpinPage.begin(paper, areas);
});
EM_JS(void, spellspin_end, (int whole), { SpellSpinPage.end(whole !== 0); });
EM_JS(void, spellspin_item, (float x, float y, float w, float h, float squeeze, float pivot), {
    SpellSpinPage.item([x, y, w, h], squeeze, pivot);
});
EM_JS(void, spellspin_image, (const char* sprite, float x, float y, float w, float h, int r, int g, int b, float a), {
    SpellSpinPage.drawImage(UTF8ToString(sprite), x, y, w, h, r, g, b, a);
});
// Part of a picture drawn `w` x `h`, stretched over a box: a piece of art
// that bleeds, or a tile of a material.
EM_JS(void, spellspin_image_part,
      (const char* sprite, int w, int h, int sx, int sy, int sw, int sh, float x, float y, float dw, float dh, int r,
       int g, int b, float a),
      { SpellSpinPage.drawImagePart(UTF8ToString(sprite), w, h, [sx, sy, sw, sh], [x, y, dw, dh], r, g, b, a); });
// The picture's own size into size[0] and size[1]; 0 until it has arrived.
EM_JS(int, spellspin_natural_size, (const char* sprite, float* size), {
    var natural = SpellSpinPage.naturalSize(UTF8ToString(sprite));
    if (!natural) return 0;
    HEAPF32[size >> 2] = natural[0];
    HEAPF32[(size >> 2) + 1] = natural[1];
    return 1;
});
// The length travels with the text because a label's line is a slice of a longer string, with no
// terminator at its own end.
EM_JS(void, spellspin_text,
      (const char* text, int length, float x, float y, int px, int align, int r, int g, int b, float a), {
    SpellSpinPage.drawText(UTF8ToString(text, length), x, y, px, align, r, g, b, a);
});
EM_JS(float, spellspin_text_width, (const char* text, int length, int px), {
    return SpellSpinPage.measure(UTF8ToString(text, length), px);
});
// A solid rectangle: the caret, the line under a composition, or high
// contrast's plates and outlines.
EM_JS(void, spellspin_fill, (float x, float y, float w, float h, int r, int g, int b, float a), {
    SpellSpinPage.drawFill(x, y, w, h, r, g, b, a);
});
// The frame's input fields, and which of them has the keyboard (-1: none).
EM_JS(void, spellspin_inputs, (const float* boxes, int count, int focused), {
    var list = [];
    for (var i = 0; i < count; ++i) {
        var at = (boxes >> 2) + 4 * i;
        list.push([HEAPF32[at], HEAPF32[at + 1], HEAPF32[at + 2], HEAPF32[at + 3]]);
    }
    SpellSpinPage.setInputs(list, focused);
});

using draw::Channel;

// A colour as 0xRRGGBB, for the page to write as CSS.
int Rgb(const Color& c) { return Channel(c.r) << 16 | Channel(c.g) << 8 | Channel(c.b); }

// Rounds to the nearest whole pixel, halves away from zero: 12.5 gives 13.
int Pixels(float v) { return static_cast<int>(std::lround(v)); }

void FillBox(const draw::Box& box, const Color& c) {
    spellspin_fill(box.left, box.top, box.width, box.height, Channel(c.r), Channel(c.g), Channel(c.b), c.a);
}

// Where a label's lines stand: the point each line is drawn at, its
// alignment and the spacing of lines; the page measures nothing for it.
struct LabelPlace {
    // Font size in whole canvas pixels; PaintLabel draws nothing when it is 0 or less.
    int px = 0;
    float skip = 0.0f;
    float x = 0.0f;
    // The vertical middle of the first line, not its top or baseline; each further line adds one
    // skip.
    float firstMiddle = 0.0f;
    // 0 is left, 1 centre, 2 right. LabelReach calculates with these numbers: half of align is the
    // part of a line's width that lies left of x.
    int align = 0;
};

// Centres the block of lines vertically in the item's box. With a text size of 10 at scale 2, px
// is 20 and skip is round(23.4) = 23; two lines in a box with top 100 and height 100 leave 54
// free, so the first middle is 100 + 27 + 11.5 = 138.5. LabelReach and PaintLabel both use it, so
// that the area marked for repainting agrees with where the text is drawn.
LabelPlace PlaceOf(const draw::DrawList& list, const draw::Item& item) {
    const Label& label = *item.label;
    LabelPlace place;
    place.px = Pixels(item.textSize * list.canvas.scale);
    place.skip = std::round(static_cast<float>(place.px) * kLineSkip);
    const draw::Box& box = item.window;
    place.firstMiddle =
        box.top + (box.height - place.skip * static_cast<float>(item.lines.lineCount)) / 2.0f + place.skip / 2.0f;
    place.x = box.left;
    if (label.align == Align::Center) {
        place.x = box.left + box.width / 2.0f;
        place.align = 1;
    } else if (label.align == Align::Right) {
        place.x = box.right();
        place.align = 2;
    }
    return place;
}

draw::Box Grown(const draw::Box& b, float by) {
    return {b.left - by, b.top - by, b.width + 2.0f * by, b.height + 2.0f * by};
}

}  // namespace

// An unchanged size leaves the stored picture alone, so repeated calls with the same size cost no
// repaint.
void CanvasRenderer::SetWindow(int width, int height) {
    const draw::Box window{0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)};
    if (!(window == window_)) {
        window_ = window;
        Invalidate();
    }
}

// Starts from the item's box and widens it by each measured line, since text may run past its box.
// The item must have a label, and its lines must already be laid out in the list.
draw::Box CanvasRenderer::LabelReach(const draw::DrawList& list, const draw::Item& item) const {
    const LabelPlace place = PlaceOf(list, item);
    draw::Box reach = item.window;
    float middle = place.firstMiddle;
    for (std::size_t k = 0; k < item.lines.lineCount; ++k, middle += place.skip) {
        const draw::TextLine& line = list.lines[item.lines.firstLine + k];
        const float width =
            measurer_.Width(std::string_view(item.label->text).substr(line.begin, line.length),
                            static_cast<float>(place.px));
        const float left = place.x - width * static_cast<float>(place.align) / 2.0f;
        reach = reach.Hull({left, middle - place.skip / 2.0f, width, place.skip});
    }
    // Glyphs stand a little past their advance and their line.
    return Grown(reach, static_cast<float>(place.px) / 4.0f);
}

// Gives one entry for each item, in list order, which is what lets Paint look up a reach by the
// item's index. It reads looks_, so DigestOf must have filled that for this same list first.
std::vector<draw::PaintedItem> CanvasRenderer::Reaches(const draw::DrawList& list) const {
    std::vector<draw::PaintedItem> out;
    out.reserve(list.items.size());
    for (std::size_t i = 0; i < list.items.size(); ++i) {
        const draw::Item& item = list.items[i];
        const std::optional<draw::Box> label =
            item.label && item.lines.lineCount > 0 ? std::optional(LabelReach(list, item)) : std::nullopt;
        draw::PaintedItem painted =
            draw::PaintedItemOf(list, item, looks_[i], draw::InkReach(list, item, window_, label));
        // Art that has just arrived shows where it was missing.
        if ((item.image && arrived_.contains(item.image->sprite)) ||
            (item.texture && arrived_.contains(item.texture->material))) {
            // Flipping the bits gives a look that differs from the item's own digest, so the item
            // counts as changed although nothing in the list did.
            painted.look = ~painted.look;
        }
        out.push_back(painted);
    }
    return out;
}

void CanvasRenderer::Draw(draw::ListSource& frame) {
    const draw::DrawList& list = frame.CurrentDrawList();
    // Only this frame's arrivals may count; a name left over would keep the frame from ever being
    // still.
    arrived_.clear();
    if (char* names = spellspin_art_arrived(); names != nullptr) {
        const std::string_view text(names);
        // Splits at line breaks, the last name ending at the end of the text. For "a\nb", of size
        // 3, the names span 0 to 1 and 2 to 3, and the next start, 4, ends the loop.
        for (std::size_t at = 0; at <= text.size();) {
            const std::size_t end = std::min(text.find('\n', at), text.size());
            arrived_.emplace(text.substr(at, end - at));
            at = end + 1;
        }
        // The buffer came from _malloc on the page's side, so it is freed here, after each name
        // has been copied into the set.
        std::free(names);
    }
    // This also refills looks_, which Reaches needs below.
    const uint64_t digest = draw::DigestOf(list, &looks_);
    // After Invalidate the digest is empty and equals no number, so the frame is painted. Arrived
    // art also forces painting, because the list names a picture the same way before and after it
    // loads.
    still_ = digest_ == digest && arrived_.empty();
    if (still_) {
        return;
    }
    std::vector<draw::PaintedItem> now = Reaches(list);
    // Without a stored picture there is nothing to compare with, so everything is painted. The
    // same happens when the last list had no items.
    draw::Repaint repaint =
        digest_ && !painted_.empty() ? draw::ChangedAreas(painted_, now, window_) : draw::Repaint{true, {}};
    // The picture changed where no item did (the canvas moved): all of it.
    repaint.whole = repaint.whole || repaint.boxes.empty();
    digest_ = digest;
    // Stored before Paint runs, because Paint reads this frame's reaches from painted_ to choose
    // which items to draw.
    painted_ = std::move(now);
    Paint(list, repaint);
}

void CanvasRenderer::Paint(const draw::DrawList& list, const draw::Repaint& repaint) {
    std::vector<float> boxes;
    float area = 0.0f;
    for (const draw::Box& b : repaint.boxes) {
        boxes.insert(boxes.end(), {b.left, b.top, b.width, b.height});
        area += b.width * b.height;
    }
    const float windowArea = window_.width * window_.height;
    // The share is the boxes' summed area over the window's: two boxes of 100 x 50 on a canvas of
    // 1000 x 500 give 0.02. A window without area gives 0 unless the repaint is whole.
    paintedShare_ = repaint.whole ? 1.0f : windowArea > 0.0f ? area / windowArea : 0.0f;
    // A count of 0 asks the page for the whole canvas. It cannot also mean "no boxes", as Draw
    // turns a repaint without boxes into a whole one.
    spellspin_begin(Rgb(draw::kPaper), boxes.data(), repaint.whole ? 0 : static_cast<int>(repaint.boxes.size()));
    std::vector<float> inputs;
    int focused = -1;
    // Items are drawn in list order, so a later one covers an earlier one where they overlap.
    for (std::size_t index = 0; index < list.items.size(); ++index) {
        const draw::Item& item = list.items[index];
        const draw::Box& box = item.window;
        // Fields are gathered before the test that skips untouched items: the page is sent the
        // full set each time, including fields that are not painted again.
        if (item.input) {
            if (list.inputs[*item.input].focused) {
                // Four floats make one field, so before this box is added the quotient is the
                // index it will get: 8 floats stored means index 2.
                focused = static_cast<int>(inputs.size() / 4);
            }
            inputs.insert(inputs.end(), {box.left, box.top, box.width, box.height});
        }
        // An item is drawn again when its reach touches a changed box, even if the item itself did
        // not change, since the repaint there would otherwise leave it out.
        if (!repaint.whole && !draw::Meets(painted_[index].reach, repaint.boxes)) {
            continue;
        }
        const draw::Box clip = list.canvas.ToWindow(draw::VisibleArea(list, item));
        const draw::Squeeze squeeze = draw::SqueezeOf(list, item);
        // Gives the page the item's visible area and squeeze, in window pixels, ahead of the
        // item's own draw calls. The parts then follow from back to front: picture, texture,
        // outline, plate, label, field.
        spellspin_item(clip.left, clip.top, clip.width, clip.height, squeeze.factor, squeeze.pivotX);
        // An empty id shows nothing; an offscreen id names a picture the game
        // draws itself (its particles), which the page does not make.
        if (item.image && !item.image->sprite.empty() && !item.image->sprite.starts_with("offscreen:")) {
            PaintImage(list, item);
        }
        if (item.texture && !item.texture->material.empty()) {
            PaintTexture(list, item);
        }
        if (item.outlined) {
            for (const draw::Fill& bar : draw::OutlineOf(list, item)) {
                FillBox(bar.window, bar.colour);
            }
        }
        if (item.plate) {
            FillBox(item.plate->window, item.plate->colour);
        }
        if (item.label) {
            PaintLabel(list, item);
        }
        if (item.input) {
            PaintInput(list, item);
        }
    }
    spellspin_end(repaint.whole ? 1 : 0);
    spellspin_inputs(inputs.data(), static_cast<int>(inputs.size() / 4), focused);
}

// An item that does not bleed is one stretched picture. One that bleeds is drawn in pieces, each
// taking a part of the picture at its drawn size to its own target box.
void CanvasRenderer::PaintImage(const draw::DrawList& list, const draw::Item& item) {
    const Color& tint = item.image->color;
    const draw::Box& box = item.window;
    if (!item.bled) {
        spellspin_image(item.image->sprite.c_str(), box.left, box.top, box.width, box.height, Channel(tint.r),
                        Channel(tint.g), Channel(tint.b), tint.a);
        return;
    }
    // At least one pixel each way, so a box thinner than half a pixel does not ask for a picture
    // of size zero.
    const int w = std::max(1, Pixels(box.width));
    const int h = std::max(1, Pixels(box.height));
    for (const draw::EdgePiece& piece : draw::EdgePieces(box, list.canvas.ToWindow(*item.bled), w, h)) {
        spellspin_image_part(item.image->sprite.c_str(), w, h, piece.sourceX, piece.sourceY, piece.sourceWidth,
                             piece.sourceHeight, piece.target.left, piece.target.top, piece.target.width,
                             piece.target.height, Channel(tint.r), Channel(tint.g), Channel(tint.b), tint.a);
    }
}

// A material's tiles, at its own size on the canvas's scale, as the window
// lays them.
void CanvasRenderer::PaintTexture(const draw::DrawList& list, const draw::Item& item) {
    const std::string& material = item.texture->material;
    std::array<float, 2> natural{};
    // Until the material has arrived its size is unknown and no tile can be laid. When it does
    // arrive, Reaches marks the item as changed and it is painted then.
    if (spellspin_natural_size(material.c_str(), natural.data()) == 0) {
        return;
    }
    const draw::Tiling tiling = draw::TilingOf(list, item, natural[0], natural[1]);
    for (const draw::Box& tile : tiling.tiles) {
        // Each tile takes the whole picture as its source. White at full opacity stands where
        // PaintImage passes its tint.
        spellspin_image_part(material.c_str(), tiling.tileWidth, tiling.tileHeight, 0, 0, tiling.tileWidth,
                             tiling.tileHeight, tile.left, tile.top, tile.width, tile.height, 255, 255, 255, 1.0f);
    }
}

void CanvasRenderer::PaintLabel(const draw::DrawList& list, const draw::Item& item) {
    const Label& label = *item.label;
    const Color ink = draw::InkOf(item, label.color);
    const LabelPlace place = PlaceOf(list, item);
    // Leaves early when nothing could show: no font size, no lines, or fully transparent ink.
    if (place.px <= 0 || item.lines.lineCount == 0 || ink.a <= 0.0f) {
        return;
    }
    // Each line stands where its alignment puts it, measured by the browser.
    float middle = place.firstMiddle;
    for (std::size_t k = 0; k < item.lines.lineCount; ++k, middle += place.skip) {
        const draw::TextLine& line = list.lines[item.lines.firstLine + k];
        // A line's begin and length count bytes of the label's text, so the view needs no copy.
        const std::string_view text = std::string_view(label.text).substr(line.begin, line.length);
        spellspin_text(text.data(), static_cast<int>(text.size()), place.x, middle, place.px, place.align,
                       Channel(ink.r), Channel(ink.g), Channel(ink.b), ink.a);
    }
}

// Draws the text, then the caret, then the line under a composition. All three move left by the
// same scroll; leaving it out of one would part the caret or the underline from the letters.
void CanvasRenderer::PaintInput(const draw::DrawList& list, const draw::Item& item) {
    const draw::InputPart& part = list.inputs[*item.input];
    const draw::Box& box = item.window;
    const draw::FieldLook look = draw::LookOfField(box, list.canvas.scale, part.placeholder, list.textScale);
    const Color ink = draw::InkOf(item, look.textInk);
    // Measures the first `bytes` bytes of the shown text, so a position inside the text becomes a
    // distance from its left edge.
    const auto widthOf = [&](std::size_t bytes) {
        return spellspin_text_width(part.shown.data(), static_cast<int>(bytes), look.textPixels);
    };
    const float toCaret = widthOf(part.caret);
    const float scroll = draw::ScrollToCaret(box, look, toCaret);
    const float middle = box.top + box.height / 2.0f;
    spellspin_text(part.shown.data(), static_cast<int>(part.shown.size()), look.textLeft - scroll, middle,
                   look.textPixels, 0, Channel(ink.r), Channel(ink.g), Channel(ink.b), ink.a);
    // The caret and the composition belong to the field with the keyboard; the others show their
    // text alone.
    if (!part.focused) {
        return;
    }
    // With the text's start at 20, 300 pixels of text before the caret and a scroll of 120, the
    // caret stands at 200.
    FillBox({look.caret.left + toCaret - scroll, look.caret.top, look.caret.width, look.caret.height}, draw::kInk);
    if (part.composing > 0) {
        // The composition is the last `composing` bytes before the caret. With the caret at byte 9
        // and 6 bytes composing, the line runs from the width of the first 3 bytes to the caret.
        const draw::Box line = draw::CompositionUnderline(look.caret, widthOf(part.caret - part.composing), toCaret);
        FillBox({line.left - scroll, line.top, line.width, line.height}, draw::kInk);
    }
}

}  // namespace spellspin::platform::web
