#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/draw/draw_list.h"

namespace spellspin::platform {

// Draws nothing and counts the frames it was handed. It never asks for their
// lists: building one is most of a headless frame, and whatever reads the
// picture (a tap, `rect`, `render`, a test) asks the engine for its own.
class RecordingRenderer final : public draw::Renderer {
public:
    void Draw(draw::ListSource&) override { ++frames_; }

    int64_t frames() const { return frames_; }

private:
    int64_t frames_ = 0;
};

}  // namespace spellspin::platform
