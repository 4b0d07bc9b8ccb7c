#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/draw/draw_list.h"

namespace spellspin::platform {

// Draws nothing; counts the frames it was handed and keeps the last list.
class RecordingRenderer final : public draw::Renderer {
public:
    void Draw(const draw::DrawList& list) override {
        ++frames_;
        last_ = &list;
    }

    int64_t frames() const { return frames_; }
    // The list of the last frame drawn; null before the first.
    const draw::DrawList* last() const { return last_; }

private:
    int64_t frames_ = 0;
    const draw::DrawList* last_ = nullptr;
};

}  // namespace spellspin::platform
