#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/draw/changed_areas.h"
#include "platform/draw/draw_list.h"
#include "platform/draw/text_measurer.h"

namespace spellspin::platform::web {

// Paints each frame's draw list onto the page's canvas with Canvas 2D,
// unless it shows what the last one did. A frame that changed a few items
// paints again only where they were and are: the browser rasters a phone's
// canvas of three million pixels on the processor, and painting all of it
// each frame of a game cost more than a frame's time. Art that arrives from
// the server is painted in the next frame, where the items showing it stand.
class CanvasRenderer final : public draw::Renderer {
public:
    explicit CanvasRenderer(const draw::TextMeasurer& measurer) : measurer_(measurer) {}

    void Draw(draw::ListSource& frame) override;
    // The next frame is painted whole, even when unchanged.
    void Invalidate() {
        digest_.reset();
        painted_.clear();
    }
    // The canvas's size in pixels; a new size paints the next frame whole.
    void SetWindow(int width, int height);
    // Whether the last frame was the same picture as the one before.
    bool still() const { return still_; }
    // The part of the canvas the last frame painted, from 0 to 1.
    float paintedShare() const { return paintedShare_; }

private:
    void Paint(const draw::DrawList& list, const draw::Repaint& repaint);
    void PaintImage(const draw::DrawList& list, const draw::Item& item);
    void PaintTexture(const draw::DrawList& list, const draw::Item& item);
    void PaintLabel(const draw::DrawList& list, const draw::Item& item);
    void PaintInput(const draw::DrawList& list, const draw::Item& item);
    // Where each item's ink can reach this frame, and its look (from looks_).
    std::vector<draw::PaintedItem> Reaches(const draw::DrawList& list) const;
    draw::Box LabelReach(const draw::DrawList& list, const draw::Item& item) const;

    const draw::TextMeasurer& measurer_;
    draw::Box window_;
    std::optional<uint64_t> digest_;
    // The last list's items' digests, made with the list's own.
    std::vector<uint64_t> looks_;
    std::vector<draw::PaintedItem> painted_;
    // The art that arrived for this frame; ordered, so a name is looked up
    // by a view without a copy.
    std::set<std::string, std::less<>> arrived_;
    bool still_ = false;
    float paintedShare_ = 0.0f;
};

}  // namespace spellspin::platform::web
