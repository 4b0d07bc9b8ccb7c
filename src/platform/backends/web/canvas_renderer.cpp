#include "platform/backends/web/canvas_renderer.h"

#include <emscripten.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "platform/backends/sdl/draw_list_hash.h"
#include "platform/draw/bleed.h"
#include "platform/draw/composition_mark.h"
#include "platform/draw/field_look.h"
#include "platform/draw/high_contrast.h"
#include "platform/draw/turn.h"

namespace spellspin::platform::web {

namespace {

// Line spacing as a part of the font size: what the browser's sans-serif
// fonts (DejaVu Sans, WenQuanYi) leave between lines.
constexpr float kLineSkip = 1.17f;

EM_JS(int, spellspin_art_arrived, (), { return SpellSpinPage.takeArtArrived() ? 1 : 0; });
EM_JS(void, spellspin_begin, (int paper), { SpellSpinPage.begin(paper); });
EM_JS(void, spellspin_end, (), { SpellSpinPage.end(); });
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

int Pixels(float v) { return static_cast<int>(std::lround(v)); }

void FillBox(const draw::Box& box, const Color& c) {
    spellspin_fill(box.left, box.top, box.width, box.height, Channel(c.r), Channel(c.g), Channel(c.b), c.a);
}

}  // namespace

void CanvasRenderer::Draw(draw::ListSource& frame) {
    const draw::DrawList& list = frame.CurrentDrawList();
    if (spellspin_art_arrived() != 0) {
        Invalidate();
    }
    const uint64_t digest = sdl::DigestOf(list);
    still_ = digest_ == digest;
    if (still_) {
        return;
    }
    digest_ = digest;
    Paint(list);
}

void CanvasRenderer::Paint(const draw::DrawList& list) {
    spellspin_begin(Rgb(draw::kPaper));
    std::vector<float> inputs;
    int focused = -1;
    for (const draw::Item& item : list.items) {
        const draw::Box clip = list.canvas.ToWindow(draw::VisibleArea(list, item));
        const draw::Squeeze squeeze = draw::SqueezeOf(list, item);
        spellspin_item(clip.left, clip.top, clip.width, clip.height, squeeze.factor, squeeze.pivotX);
        const draw::Box& box = item.window;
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
            if (list.inputs[*item.input].focused) {
                focused = static_cast<int>(inputs.size() / 4);
            }
            inputs.insert(inputs.end(), {box.left, box.top, box.width, box.height});
        }
    }
    spellspin_end();
    spellspin_inputs(inputs.data(), static_cast<int>(inputs.size() / 4), focused);
}

void CanvasRenderer::PaintImage(const draw::DrawList& list, const draw::Item& item) {
    const Color& tint = item.image->color;
    const draw::Box& box = item.window;
    if (!item.bled) {
        spellspin_image(item.image->sprite.c_str(), box.left, box.top, box.width, box.height, Channel(tint.r),
                        Channel(tint.g), Channel(tint.b), tint.a);
        return;
    }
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
    if (spellspin_natural_size(material.c_str(), natural.data()) == 0) {
        return;
    }
    const draw::Tiling tiling = draw::TilingOf(list, item, natural[0], natural[1]);
    for (const draw::Box& tile : tiling.tiles) {
        spellspin_image_part(material.c_str(), tiling.tileWidth, tiling.tileHeight, 0, 0, tiling.tileWidth,
                             tiling.tileHeight, tile.left, tile.top, tile.width, tile.height, 255, 255, 255, 1.0f);
    }
}

void CanvasRenderer::PaintLabel(const draw::DrawList& list, const draw::Item& item) {
    const Label& label = *item.label;
    const Color ink = draw::InkOf(item, label.color);
    const int px = Pixels(item.textSize * list.canvas.scale);
    if (px <= 0 || item.lines.lineCount == 0 || ink.a <= 0.0f) {
        return;
    }
    const float skip = std::round(static_cast<float>(px) * kLineSkip);
    const draw::Box& box = item.window;
    float middle = box.top + (box.height - skip * static_cast<float>(item.lines.lineCount)) / 2.0f + skip / 2.0f;
    // Each line stands where its alignment puts it, measured by the browser.
    float x = box.left;
    int align = 0;
    if (label.align == Align::Center) {
        x = box.left + box.width / 2.0f;
        align = 1;
    } else if (label.align == Align::Right) {
        x = box.right();
        align = 2;
    }
    for (std::size_t k = 0; k < item.lines.lineCount; ++k, middle += skip) {
        const draw::TextLine& line = list.lines[item.lines.firstLine + k];
        const std::string_view text = std::string_view(label.text).substr(line.begin, line.length);
        spellspin_text(text.data(), static_cast<int>(text.size()), x, middle, px, align, Channel(ink.r),
                       Channel(ink.g), Channel(ink.b), ink.a);
    }
}

void CanvasRenderer::PaintInput(const draw::DrawList& list, const draw::Item& item) {
    const draw::InputPart& part = list.inputs[*item.input];
    const draw::Box& box = item.window;
    const draw::FieldLook look = draw::LookOfField(box, list.canvas.scale, part.placeholder, list.textScale);
    const Color ink = draw::InkOf(item, look.textInk);
    const auto widthOf = [&](std::size_t bytes) {
        return spellspin_text_width(part.shown.data(), static_cast<int>(bytes), look.textPixels);
    };
    const float toCaret = widthOf(part.caret);
    const float scroll = draw::ScrollToCaret(box, look, toCaret);
    const float middle = box.top + box.height / 2.0f;
    spellspin_text(part.shown.data(), static_cast<int>(part.shown.size()), look.textLeft - scroll, middle,
                   look.textPixels, 0, Channel(ink.r), Channel(ink.g), Channel(ink.b), ink.a);
    if (!part.focused) {
        return;
    }
    FillBox({look.caret.left + toCaret - scroll, look.caret.top, look.caret.width, look.caret.height}, draw::kInk);
    if (part.composing > 0) {
        const draw::Box line = draw::CompositionUnderline(look.caret, widthOf(part.caret - part.composing), toCaret);
        FillBox({line.left - scroll, line.top, line.width, line.height}, draw::kInk);
    }
}

}  // namespace spellspin::platform::web
