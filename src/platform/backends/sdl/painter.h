#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/backends/sdl/art_cache.h"
#include "platform/backends/sdl/font_set.h"
#include "platform/backends/sdl/text_cache.h"
#include "platform/draw/bleed.h"
#include "platform/draw/changed_areas.h"
#include "platform/draw/draw_list.h"
#include "platform/draw/turn.h"

namespace spellspin::platform {
class Log;
}

namespace spellspin::platform::sdl {

// Paints a draw list onto an SDL renderer: a window's or a picture's.
class Painter {
public:
    // Rasterised art is kept in `artStore` for the next start (nowhere when empty).
    Painter(SDL_Renderer& renderer, FontSet& fonts, std::string artDir, Log& log, std::string artStore = {});

    void Paint(const draw::DrawList& list);
    // Paints only `repaint`'s boxes, over what the picture holds: the items
    // whose reach (`painted`, one for each item) meets a box, clipped to it.
    void Paint(const draw::DrawList& list, const draw::Repaint& repaint, const std::vector<draw::PaintedItem>& painted);
    // Each item as this painter paints it, for draw::ChangedAreas; `looks`
    // holds each item's digest (draw::DigestOf).
    std::vector<draw::PaintedItem> Painted(const draw::DrawList& list, const std::vector<uint64_t>& looks,
                                           const draw::Box& window);

private:
    using Squeeze = draw::Squeeze;

    void PaintItem(const draw::DrawList& list, const draw::Item& item, const SDL_Rect* within);
    // Where a label's lines stand, with room for glyphs that stand past their advance.
    std::optional<draw::Box> LabelReach(const draw::DrawList& list, const draw::Item& item);
    // False when the item's clip misses `within`.
    bool SetClip(const draw::DrawList& list, const draw::Item& item, const SDL_Rect* within);
    void PaintFill(const draw::Fill& fill, const Squeeze& squeeze);
    void PaintImage(const draw::DrawList& list, const draw::Item& item, const Squeeze& squeeze);
    void PaintTexture(const draw::DrawList& list, const draw::Item& item, const Squeeze& squeeze);
    void PaintLabel(const draw::DrawList& list, const draw::Item& item, const Squeeze& squeeze);
    void PaintInput(const draw::DrawList& list, const draw::Item& item, const Squeeze& squeeze);
    void Copy(SDL_Texture* texture, const SDL_Rect* source, SDL_FRect target, const Squeeze& squeeze, const Color& tint);
    void Fill(SDL_Color flat, SDL_FRect target, const Squeeze& squeeze, const Color& tint);

    SDL_Renderer& renderer_;
    FontSet& fonts_;
    ArtCache art_;
    TextCache text_;
};

}  // namespace spellspin::platform::sdl
