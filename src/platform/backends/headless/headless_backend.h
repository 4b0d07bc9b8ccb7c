#pragma once

#include <vector>

#include "platform/backends/backend.h"
#include "platform/backends/headless/face_table_measurer.h"
#include "platform/backends/headless/recording_renderer.h"
#include "platform/backends/headless/scripted_services.h"
#include "platform/signin/local_apple_sign_in.h"
#include "platform/signin/local_facebook.h"

namespace spellspin::platform {

// The game without a window: the scripted services, input queued by a
// script or a test, drawing recorded. Whoever drives it keeps typed
// references to its parts.
class HeadlessBackend final : public Backend {
public:
    // Requests go to the scripted server, or through curl to a real one.
    using Network = ScriptedServices::Network;

    explicit HeadlessBackend(Network network = Network::Scripted);

    void ProvideServices(Services& services) override;
    void PollInput(std::vector<InputEvent>& out) override;
    bool PollsInputAlone() const override { return facebook_.Idle(); }
    draw::Renderer& renderer() override { return renderer_; }

    void Queue(InputEvent event) { input_.push_back(std::move(event)); }
    // Whether the next frame would find no input and no sign-in result.
    bool Idle() const { return input_.empty() && facebook_.Idle(); }

    ScriptedServices& scripted() { return scripted_; }
    FrameClock& clock() { return scripted_.clock(); }
    RecordingAudio& audio() { return scripted_.audio(); }
    RecordingRenderer& recording() { return renderer_; }
    // Null when requests go to a real server.
    ScriptedWebRequests* scriptedServer() { return scripted_.scriptedServer(); }
    ScriptedDevice& device() { return scripted_.device(); }
    LocalFacebook& facebook() { return facebook_; }
    LocalAppleSignIn& apple() { return apple_; }

private:
    ScriptedServices scripted_;
    FaceTableMeasurer measurer_;
    RecordingRenderer renderer_;
    std::vector<InputEvent> input_;
    LocalFacebook facebook_;
    LocalAppleSignIn apple_;
};

}  // namespace spellspin::platform
