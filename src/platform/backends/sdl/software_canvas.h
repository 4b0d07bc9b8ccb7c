#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/backends/sdl/painter.h"
#include "platform/backends/sdl/part_painter.h"
#include "platform/backends/sdl/sdl_handles.h"

namespace spellspin::platform::sdl {

// A picture in memory that draw lists are painted into by SDL's software
// renderer, as the window paints them but without one. It keeps its art and
// text between paints, so painting several lists of one screen costs one
// rasterising of its art.
class SoftwareCanvas {
public:
    // Throws std::runtime_error with SDL's reason when it cannot be made.
    SoftwareCanvas(int width, int height, FontSet& fonts, std::string artDir, Log& log);

    void Paint(const draw::DrawList& list);
    // Paints only where the list differs from the one painted before, as
    // the software renderer's window does (the first list whole).
    void PaintChanged(const draw::DrawList& list);
    // The part of the picture the last PaintChanged covered, from 0 to 1.
    float paintedShare() const { return parts_.paintedShare(); }
    // ARGB8888, row by row.
    SDL_Surface& surface() { return *surface_; }

private:
    SurfacePtr surface_;
    RendererPtr renderer_;
    Painter painter_;
    PartPainter parts_{painter_};
    std::vector<uint64_t> looks_;
};

}  // namespace spellspin::platform::sdl
