#pragma once

#include <vector>

#include "platform/audio/audio.h"
#include "platform/backends/backend.h"
#include "platform/backends/headless/fixed_advance_measurer.h"
#include "platform/backends/headless/frame_clock.h"
#include "platform/backends/headless/recording_renderer.h"

namespace spellspin::platform {

// The game without a window: a frame clock at a chosen display rate, input
// queued by a script or a test, sound and drawing recorded. Whoever drives it
// keeps typed references to its parts.
class HeadlessBackend final : public Backend {
public:
    void ProvideServices(Services& services) override;
    void PollInput(std::vector<InputEvent>& out) override;
    draw::Renderer& renderer() override { return renderer_; }

    void Queue(InputEvent event) { input_.push_back(std::move(event)); }

    FrameClock& clock() { return clock_; }
    RecordingAudio& audio() { return audio_; }
    RecordingRenderer& recording() { return renderer_; }

private:
    FrameClock clock_;
    RecordingAudio audio_;
    FixedAdvanceMeasurer measurer_;
    RecordingRenderer renderer_;
    std::vector<InputEvent> input_;
};

}  // namespace spellspin::platform
