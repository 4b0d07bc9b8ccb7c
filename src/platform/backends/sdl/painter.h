#pragma once

#include <string>

#include "platform/backends/sdl/art_cache.h"
#include "platform/backends/sdl/font_set.h"
#include "platform/backends/sdl/text_cache.h"
#include "platform/draw/bleed.h"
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

private:
    using Squeeze = draw::Squeeze;

    void SetClip(const draw::DrawList& list, const draw::Item& item);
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
