/*
 * Paints draw lists into an in-memory ARGB surface through SDL's software renderer. The renderer
 * draws into the surface and the painter through the renderer, so they are built in that order.
 * Paint draws a whole list, PaintChanged hands over the list with its digests, and both end by
 * presenting, which flushes the drawing into the surface.
 */
#include "platform/backends/sdl/software_canvas.h"

#include <stdexcept>

#include "platform/draw/list_digest.h"

namespace spellspin::platform::sdl {

namespace {

SurfacePtr MakeSurface(int width, int height) {
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!surface) {
        throw std::runtime_error("cannot make a picture of " + std::to_string(width) + "x" + std::to_string(height) +
                                 ": " + SDL_GetError());
    }
    return surface;
}

RendererPtr MakeRenderer(SDL_Surface& surface) {
    RendererPtr renderer(SDL_CreateSoftwareRenderer(&surface));
    if (!renderer) {
        throw std::runtime_error(std::string("cannot draw into a picture: ") + SDL_GetError());
    }
    SDL_SetRenderDrawBlendMode(renderer.get(), SDL_BLENDMODE_BLEND);
    return renderer;
}

}  // namespace

SoftwareCanvas::SoftwareCanvas(int width, int height, FontSet& fonts, std::string artDir, Log& log)
    : surface_(MakeSurface(width, height)),
      renderer_(MakeRenderer(*surface_)),
      painter_(*renderer_, fonts, std::move(artDir), log) {}

void SoftwareCanvas::Paint(const draw::DrawList& list) {
    // This paint goes around parts_, so what it remembers of the picture no longer holds for a
    // later PaintChanged.
    parts_.Forget();
    painter_.Paint(list);
    SDL_RenderPresent(renderer_.get());
}

void SoftwareCanvas::PaintChanged(const draw::DrawList& list) {
    draw::DigestOf(list, &looks_);
    parts_.Paint(list, looks_, surface_->w, surface_->h);
    SDL_RenderPresent(renderer_.get());
}

}  // namespace spellspin::platform::sdl
