#include "platform/backends/headless/headless_backend.h"

#include "platform/net/platform_web_requests.h"
#include "platform/signin/standin_identities.h"

namespace spellspin::platform {

HeadlessBackend::HeadlessBackend(Network network)
    : network_(network), facebook_(ConfiguredIdentities()), apple_(ConfiguredIdentities()) {}

void HeadlessBackend::ProvideServices(Services& services) {
    services.Use<Audio>(audio_);
    services.Use<draw::TextMeasurer>(measurer_);
    if (network_ == Network::Real) {
        requests_ = MakePlatformWebRequests(services.log());
        requests_->KeepSent();  // for the driver's net
    } else {
        auto scripted = std::make_unique<ScriptedWebRequests>(services.log());
        scripted_ = scripted.get();
        requests_ = std::move(scripted);
    }
    services.Use<WebRequests>(*requests_);
    device_ = std::make_unique<ScriptedDevice>(services.scheduler());
    services.Use<Device>(*device_);
    services.Use<Facebook>(facebook_);
    services.Use<AppleSignIn>(apple_);
}

void HeadlessBackend::PollInput(std::vector<InputEvent>& out) {
    // Facebook's results come in with the platform's other events.
    facebook_.Deliver();
    for (InputEvent& event : input_) {
        out.push_back(std::move(event));
    }
    input_.clear();
}

}  // namespace spellspin::platform
