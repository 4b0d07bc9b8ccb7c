/*
 * Supplies the game's services without a window and hands over queued input once a frame. Input
 * waits in a list until PollInput moves it out, in the order it was queued.
 */
#include "platform/backends/headless/headless_backend.h"

#include "platform/signin/standin_identities.h"

namespace spellspin::platform {

HeadlessBackend::HeadlessBackend(Network network)
    : scripted_(network), facebook_(ConfiguredIdentities()), apple_(ConfiguredIdentities()) {}

void HeadlessBackend::ProvideServices(Services& services) {
    services.Use<Audio>(scripted_.audio());
    services.Use<draw::TextMeasurer>(measurer_);
    scripted_.Provide(services);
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
