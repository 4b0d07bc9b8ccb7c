#pragma once

#include <cstdint>
#include <optional>

#include "platform/draw/draw_list.h"

namespace spellspin::platform::web {

// Paints each frame's draw list onto the page's canvas with Canvas 2D,
// unless it shows what the last one did. Art that arrives from the server is
// painted in the next frame.
class CanvasRenderer final : public draw::Renderer {
public:
    void Draw(draw::ListSource& frame) override;
    // The next frame is painted even when unchanged.
    void Invalidate() { digest_.reset(); }
    // Whether the last frame was the same picture as the one before.
    bool still() const { return still_; }

private:
    void Paint(const draw::DrawList& list);
    void PaintImage(const draw::DrawList& list, const draw::Item& item);
    void PaintTexture(const draw::DrawList& list, const draw::Item& item);
    void PaintLabel(const draw::DrawList& list, const draw::Item& item);
    void PaintInput(const draw::DrawList& list, const draw::Item& item);

    std::optional<uint64_t> digest_;
    bool still_ = false;
};

}  // namespace spellspin::platform::web
