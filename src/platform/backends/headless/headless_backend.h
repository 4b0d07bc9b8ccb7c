#pragma once

#include <memory>
#include <vector>

#include "platform/audio/audio.h"
#include "platform/backends/backend.h"
#include "platform/backends/headless/fixed_advance_measurer.h"
#include "platform/backends/headless/frame_clock.h"
#include "platform/backends/headless/recording_renderer.h"
#include "platform/device/scripted_device.h"
#include "platform/net/scripted_web_requests.h"
#include "platform/signin/local_apple_sign_in.h"
#include "platform/signin/local_facebook.h"

namespace spellspin::platform {

// The game without a window: a frame clock at a chosen display rate, input
// queued by a script or a test, sound and drawing recorded. Whoever drives it
// keeps typed references to its parts.
class HeadlessBackend final : public Backend {
public:
    // Requests go to the scripted server, or through curl to a real one.
    enum class Network { Scripted, Real };

    explicit HeadlessBackend(Network network = Network::Scripted);

    void ProvideServices(Services& services) override;
    void PollInput(std::vector<InputEvent>& out) override;
    draw::Renderer& renderer() override { return renderer_; }

    void Queue(InputEvent event) { input_.push_back(std::move(event)); }

    FrameClock& clock() { return clock_; }
    RecordingAudio& audio() { return audio_; }
    RecordingRenderer& recording() { return renderer_; }
    // Null when requests go to a real server.
    ScriptedWebRequests* scriptedServer() { return scripted_; }
    ScriptedDevice& device() { return *device_; }
    LocalFacebook& facebook() { return facebook_; }
    LocalAppleSignIn& apple() { return apple_; }

private:
    FrameClock clock_;
    RecordingAudio audio_;
    FixedAdvanceMeasurer measurer_;
    RecordingRenderer renderer_;
    std::vector<InputEvent> input_;
    Network network_;
    std::unique_ptr<WebRequests> requests_;
    ScriptedWebRequests* scripted_ = nullptr;
    std::unique_ptr<ScriptedDevice> device_;
    LocalFacebook facebook_;
    LocalAppleSignIn apple_;
};

}  // namespace spellspin::platform
