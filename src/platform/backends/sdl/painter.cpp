/*
 * Paints draw lists with SDL, either the whole window or only the boxes that changed. Both ways
 * lay down paper and send the items in list order through PaintItem, which sets the clip and then
 * paints the item's parts one over the other. Painted works out how far each item's ink reaches,
 * and the partial Paint uses those reaches to pick what to redraw. Pictures and text come from the
 * two caches, which are told of the frame's end after the last item. The renderer's draw blend
 * mode is shared state: it stays on blending between items.
 */
#include "platform/backends/sdl/painter.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/draw/composition_mark.h"
#include "platform/draw/field_look.h"
#include "platform/draw/high_contrast.h"
#include "platform/draw/ink_reach.h"

namespace spellspin::platform::sdl {

namespace {

using draw::Channel;

void SetDrawColour(SDL_Renderer& renderer, const Color& c) {
    SDL_SetRenderDrawColor(&renderer, Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a));
}

// Rounds to the nearest pixel, halves away from zero: 2.5 becomes 3 and -2.5 becomes -3.
int Pixels(float v) { return static_cast<int>(std::lround(v)); }

SDL_FRect ToRect(const draw::Box& b) { return {b.left, b.top, b.width, b.height}; }

// A box as a turn squeezes it across, towards its pivot.
SDL_FRect Squeezed(SDL_FRect r, const draw::Squeeze& squeeze) {
    // With the pivot at 100 and a factor of 0.5, a box from 60 to 140 becomes one from 80 to 120.
    r.x = squeeze.pivotX + (r.x - squeeze.pivotX) * squeeze.factor;
    r.w *= squeeze.factor;
    return r;
}

// Text comes from the cache in its own colour; the copy only fades it.
SDL_Color Opaque(const Color& c) { return {Channel(c.r), Channel(c.g), Channel(c.b), 255}; }
// White leaves the texture's colours as they are; tinting with the ink again would multiply the
// colour in twice.
Color FadeOnly(const Color& c) { return {1.0f, 1.0f, 1.0f, c.a}; }

// Each line stands where its alignment puts it: so a centred line is
// centred even where the layout was measured with other widths.
float LineLeft(Align align, const draw::Box& box, float width) {
    if (align == Align::Center) {
        return box.left + (box.width - width) / 2.0f;
    }
    return align == Align::Right ? box.right() - width : box.left;
}

}  // namespace

// The renderer and the fonts are held by reference, here and for the caches' use, so both must
// outlive the painter.
Painter::Painter(SDL_Renderer& renderer, FontSet& fonts, std::string artDir, Log& log, std::string artStore)
    : renderer_(renderer), fonts_(fonts), art_(renderer, std::move(artDir), log, std::move(artStore)),
      text_(renderer, fonts) {}

void Painter::Paint(const draw::DrawList& list) {
    SDL_RenderSetClipRect(&renderer_, nullptr);
    // The paper is the whole window's: a window of another shape than the
    // canvas shows it round the canvas, under art that bleeds, never a bar.
    // One clear paints it, a single pass over the window's pixels.
    SetDrawColour(renderer_, draw::kPaper);
    SDL_RenderClear(&renderer_);
    // PaintFill sets no blend mode of its own and relies on this one for see-through colours.
    SDL_SetRenderDrawBlendMode(&renderer_, SDL_BLENDMODE_BLEND);
    for (const draw::Item& item : list.items) {
        PaintItem(list, item, nullptr);
    }
    // The last item's clip would otherwise stay on the renderer for whatever is drawn next.
    SDL_RenderSetClipRect(&renderer_, nullptr);
    art_.EndFrame();
    text_.EndFrame();
}

// Each box is wiped and rebuilt on its own, so an item that meets two boxes is painted twice, each
// time clipped to one of them. `painted` is read by the item's index without a check: it must hold
// an entry for each item, in the list's order.
void Painter::Paint(const draw::DrawList& list, const draw::Repaint& repaint,
                    const std::vector<draw::PaintedItem>& painted) {
    for (const draw::Box& box : repaint.boxes) {
        const SDL_Rect within{Pixels(box.left), Pixels(box.top), Pixels(box.width), Pixels(box.height)};
        SDL_RenderSetClipRect(&renderer_, &within);
        // The paper has to replace the old pixels, not mix with them; blending is put back before
        // the items are painted.
        SDL_SetRenderDrawBlendMode(&renderer_, SDL_BLENDMODE_NONE);
        SetDrawColour(renderer_, draw::kPaper);
        SDL_RenderFillRect(&renderer_, &within);
        SDL_SetRenderDrawBlendMode(&renderer_, SDL_BLENDMODE_BLEND);
        const std::vector<draw::Box> only{box};
        for (std::size_t index = 0; index < list.items.size(); ++index) {
            // An item whose reach is too small would be passed over here and leave a hole in the
            // wiped box.
            if (draw::Meets(painted[index].reach, only)) {
                PaintItem(list, list.items[index], &within);
            }
        }
    }
    SDL_RenderSetClipRect(&renderer_, nullptr);
    art_.EndFrame();
    text_.EndFrame();
}

// `looks` must have an entry for each item at the same index, and the result keeps that order, as
// the partial Paint expects.
std::vector<draw::PaintedItem> Painter::Painted(const draw::DrawList& list, const std::vector<uint64_t>& looks,
                                                const draw::Box& window) {
    std::vector<draw::PaintedItem> out;
    out.reserve(list.items.size());
    for (std::size_t index = 0; index < list.items.size(); ++index) {
        const draw::Item& item = list.items[index];
        const draw::Box reach = draw::InkReach(list, item, window, LabelReach(list, item));
        out.push_back(draw::PaintedItemOf(list, item, looks[index], reach));
    }
    return out;
}

// The parts are painted from the bottom up, so the order of the steps is what puts the label over
// the plate and the plate over the image. An item whose clip misses `within` is left before any of
// its parts is fetched.
void Painter::PaintItem(const draw::DrawList& list, const draw::Item& item, const SDL_Rect* within) {
    if (!SetClip(list, item, within)) {
        return;
    }
    const Squeeze squeeze = draw::SqueezeOf(list, item);
    if (item.image) {
        PaintImage(list, item, squeeze);
    }
    if (item.texture) {
        PaintTexture(list, item, squeeze);
    }
    if (item.outlined) {
        for (const draw::Fill& bar : draw::OutlineOf(list, item)) {
            PaintFill(bar, squeeze);
        }
    }
    if (item.plate) {
        PaintFill(*item.plate, squeeze);
    }
    if (item.label) {
        PaintLabel(list, item, squeeze);
    }
    if (item.input) {
        PaintInput(list, item, squeeze);
    }
}

bool Painter::SetClip(const draw::DrawList& list, const draw::Item& item, const SDL_Rect* within) {
    const draw::Box w = list.canvas.ToWindow(draw::VisibleArea(list, item));
    const int left = Pixels(w.left);
    const int top = Pixels(w.top);
    // The edges are rounded, not the width, so clips that share an edge meet without a gap: 10.4
    // to 20.6 becomes 10 to 21, 11 wide, where rounding the width of 10.2 would stop at 20. A
    // negative size becomes 0.
    SDL_Rect clip{left, top, std::max(0, Pixels(w.right()) - left), std::max(0, Pixels(w.bottom()) - top)};
    if (within != nullptr) {
        SDL_Rect both{};
        if (SDL_IntersectRect(&clip, within, &both) == SDL_FALSE) {
            return false;
        }
        clip = both;
    }
    SDL_RenderSetClipRect(&renderer_, &clip);
    return true;
}

void Painter::Copy(SDL_Texture* texture, const SDL_Rect* source, SDL_FRect target, const Squeeze& squeeze,
                   const Color& tint) {
    // Callers may pass on a texture they failed to get; nothing is painted then.
    if (texture == nullptr || tint.a <= 0.0f) {
        return;
    }
    target = Squeezed(target, squeeze);
    // The tint and alpha stay on the texture after the copy, and a cached texture can serve
    // several items, so both are set anew each time.
    SDL_SetTextureColorMod(texture, Channel(tint.r), Channel(tint.g), Channel(tint.b));
    const Uint8 alpha = Channel(tint.a);
    SDL_SetTextureAlphaMod(texture, alpha);
    // Opaque art is kept unblended; faded, it has to blend for this copy.
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(texture, &mode);
    const bool fadedOpaque = mode == SDL_BLENDMODE_NONE && alpha < 255;
    if (fadedOpaque) {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    }
    SDL_RenderCopyF(&renderer_, texture, source, &target);
    // The texture's mode is also the mark that its art is opaque, read again at the next copy, so
    // it must be put back.
    if (fadedOpaque) {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    }
}

void Painter::PaintFill(const draw::Fill& fill, const Squeeze& squeeze) {
    if (fill.colour.a <= 0.0f) {
        return;
    }
    const SDL_FRect target = Squeezed(ToRect(fill.window), squeeze);
    SetDrawColour(renderer_, fill.colour);
    SDL_RenderFillRectF(&renderer_, &target);
}

void Painter::PaintImage(const draw::DrawList& list, const draw::Item& item, const Squeeze& squeeze) {
    const std::string& sprite = item.image->sprite;
    // An empty id shows nothing; an offscreen id names a picture the game
    // draws itself (its particles), which this window does not make.
    if (sprite.empty() || sprite.starts_with("offscreen:")) {
        return;
    }
    const int w = Pixels(item.window.width);
    const int h = Pixels(item.window.height);
    // For flat art no texture is asked for, and the null below is never handed to Copy.
    const std::optional<SDL_Color> flat = art_.FlatOf(sprite);
    SDL_Texture* texture = flat ? nullptr : art_.Get(sprite, w, h);
    if (!item.bled) {
        if (flat) {
            Fill(*flat, ToRect(item.window), squeeze, item.image->color);
        } else {
            Copy(texture, nullptr, ToRect(item.window), squeeze, item.image->color);
        }
        return;
    }
    // Past its box, art that bleeds carries on with its edge: a band's
    // outer colour runs out to the window's edge, its pattern keeps its size.
    for (const draw::EdgePiece& piece : draw::EdgePieces(item.window, list.canvas.ToWindow(*item.bled), w, h)) {
        if (flat) {
            Fill(*flat, ToRect(piece.target), squeeze, item.image->color);
            continue;
        }
        // The source is in the texture's pixels, cut by EdgePieces for the same w and h that the
        // texture was asked for.
        const SDL_Rect source{piece.sourceX, piece.sourceY, piece.sourceWidth, piece.sourceHeight};
        Copy(texture, &source, ToRect(piece.target), squeeze, item.image->color);
    }
}

// Art of one colour all over is filled: no picture is made or kept for it
// (a shade over the window was two of 2 MB, a surface and a texture), and a
// filled blend is the software renderer's cheapest, where a copy with a
// tint took its slowest.
void Painter::Fill(SDL_Color flat, SDL_FRect target, const Squeeze& squeeze, const Color& tint) {
    // Multiplies a colour's channel by the tint on a scale of 0 to 1: 204 is 0.8, and under a tint
    // of 0.5 it hands 0.4 to Channel.
    const auto times = [](Uint8 channel, float by) { return Channel(static_cast<float>(channel) / 255.0f * by); };
    const Uint8 alpha = times(flat.a, tint.a);
    if (alpha == 0) {
        return;
    }
    target = Squeezed(target, squeeze);
    SDL_SetRenderDrawBlendMode(&renderer_, alpha < 255 ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(&renderer_, times(flat.r, tint.r), times(flat.g, tint.g), times(flat.b, tint.b), alpha);
    SDL_RenderFillRectF(&renderer_, &target);
    // The fills that follow count on blending, so a solid colour must not leave it off.
    SDL_SetRenderDrawBlendMode(&renderer_, SDL_BLENDMODE_BLEND);
}

// A material is a pattern drawn at its own size on the canvas's scale, so
// its squares stay square on any shape of window, and repeated over the
// whole of its box, the bled part too. It scrolls by its texture offset.
void Painter::PaintTexture(const draw::DrawList& list, const draw::Item& item, const Squeeze& squeeze) {
    const std::string& material = item.texture->material;
    const auto natural = material.empty() ? std::nullopt : art_.NaturalSize(material);
    if (!natural) {
        return;
    }
    // The tile's size follows from the material's natural size, and the texture is then asked for
    // at just that size, so a tile is not stretched when copied.
    const draw::Tiling tiling = draw::TilingOf(list, item, natural->first, natural->second);
    SDL_Texture* texture = art_.Get(material, tiling.tileWidth, tiling.tileHeight);
    if (texture == nullptr) {
        return;
    }
    for (const draw::Box& tile : tiling.tiles) {
        Copy(texture, nullptr, ToRect(tile), squeeze, kWhite);
    }
}

void Painter::PaintLabel(const draw::DrawList& list, const draw::Item& item, const Squeeze& squeeze) {
    const Label& label = *item.label;
    // The font size is in window pixels: a text size of 20 on a canvas scaled by 1.5 is drawn at
    // 30.
    const int pixels = Pixels(item.textSize * list.canvas.scale);
    if (pixels <= 0 || item.lines.lineCount == 0) {
        return;
    }
    const Color ink = draw::InkOf(item, label.color);
    const auto skip = static_cast<float>(fonts_.LineSkip(pixels));
    const draw::Box& box = item.window;
    // The lines are centred as one block: three lines of 20 in a box at 100 that is 100 high start
    // at 100 + 40 / 2 = 120. A block taller than its box stands out equally above and below.
    float top = box.top + (box.height - skip * static_cast<float>(item.lines.lineCount)) / 2.0f;
    // `top` moves on in the loop's header, so a line without a texture still takes up its height.
    for (std::size_t k = 0; k < item.lines.lineCount; ++k, top += skip) {
        const draw::TextLine& line = list.lines[item.lines.firstLine + k];
        // The line's begin and length count bytes of the label's UTF-8 text, so they must belong
        // to this very text.
        const TextCache::Line drawn =
            text_.Get(std::string_view(label.text).substr(line.begin, line.length), pixels, Opaque(ink));
        if (drawn.texture == nullptr) {
            continue;
        }
        const auto w = static_cast<float>(drawn.width);
        const float left = LineLeft(label.align, box, w);
        // The picture's height may differ from the line's, so it is centred within the line.
        const float y = top + (skip - static_cast<float>(drawn.height)) / 2.0f;
        Copy(drawn.texture, nullptr, {left, y, w, static_cast<float>(drawn.height)}, squeeze, FadeOnly(ink));
    }
}

// Repeats PaintLabel's layout with measured widths, without drawing any text. The two must change
// together: a line painted outside this reach could be missed by a partial repaint. Nothing is
// returned for an item that paints no label.
std::optional<draw::Box> Painter::LabelReach(const draw::DrawList& list, const draw::Item& item) {
    const int pixels = item.label ? Pixels(item.textSize * list.canvas.scale) : 0;
    if (pixels <= 0 || item.lines.lineCount == 0) {
        return std::nullopt;
    }
    const Label& label = *item.label;
    const auto skip = static_cast<float>(fonts_.LineSkip(pixels));
    const draw::Box& box = item.window;
    float top = box.top + (box.height - skip * static_cast<float>(item.lines.lineCount)) / 2.0f;
    // Starting from the item's box, the reach can only grow as lines are added.
    draw::Box reach = box;
    for (std::size_t k = 0; k < item.lines.lineCount; ++k, top += skip) {
        const draw::TextLine& line = list.lines[item.lines.firstLine + k];
        const auto w = static_cast<float>(fonts_.Width(std::string_view(label.text).substr(line.begin, line.length), pixels));
        const float left = LineLeft(label.align, box, w);
        reach = reach.Hull({left, top, w, skip});
    }
    // A quarter of the font size on every side: at 20 pixels the reach moves out by 5 and is 10
    // wider and higher.
    const auto margin = static_cast<float>(pixels) / 4.0f;
    return draw::Box{reach.left - margin, reach.top - margin, reach.width + 2.0f * margin, reach.height + 2.0f * margin};
}

void Painter::PaintInput(const draw::DrawList& list, const draw::Item& item, const Squeeze& squeeze) {
    const draw::InputPart& part = list.inputs[*item.input];
    const draw::Box& box = item.window;
    const draw::FieldLook look = draw::LookOfField(box, list.canvas.scale, part.placeholder, list.textScale);
    // Width of the first `bytes` bytes of the shown text, which is how the caret and the
    // composition are counted: behind two Chinese characters of three bytes each the caret is at
    // 6. An empty start is 0 wide without asking the fonts.
    const auto widthOf = [&](std::size_t bytes) {
        const std::string_view text = std::string_view(part.shown).substr(0, bytes);
        return static_cast<float>(text.empty() ? 0 : fonts_.Width(text, look.textPixels));
    };
    const float toCaret = widthOf(part.caret);
    // The text, the caret and the underline are all moved left by this one amount; leaving it out
    // of one would pull them apart.
    const float scroll = draw::ScrollToCaret(box, look, toCaret);
    const Color ink = draw::InkOf(item, look.textInk);
    if (const TextCache::Line drawn = text_.Get(part.shown, look.textPixels, Opaque(ink));
        drawn.texture != nullptr) {
        const float y = box.top + (box.height - static_cast<float>(drawn.height)) / 2.0f;
        Copy(drawn.texture, nullptr,
             {look.textLeft - scroll, y, static_cast<float>(drawn.width), static_cast<float>(drawn.height)}, squeeze,
             FadeOnly(ink));
    }
    if (!part.focused) {
        return;
    }
    SDL_FRect caret = ToRect(look.caret);
    caret.x += toCaret - scroll;
    // Only the caret's place is squeezed, not its width, so it does not thin out during a turn.
    caret.x = squeeze.pivotX + (caret.x - squeeze.pivotX) * squeeze.factor;
    SDL_SetRenderDrawBlendMode(&renderer_, SDL_BLENDMODE_BLEND);
    SetDrawColour(renderer_, draw::kInk);
    SDL_RenderFillRectF(&renderer_, &caret);
    // The composition is the last `composing` bytes before the caret: with the caret at 9 and 6
    // composing, the underline runs from the width of 3 bytes to the width of 9. It is filled in
    // the colour set for the caret.
    if (part.composing > 0) {
        SDL_FRect line =
            ToRect(draw::CompositionUnderline(look.caret, widthOf(part.caret - part.composing), toCaret));
        line.x -= scroll;
        line = Squeezed(line, squeeze);
        SDL_RenderFillRectF(&renderer_, &line);
    }
}

}  // namespace spellspin::platform::sdl
