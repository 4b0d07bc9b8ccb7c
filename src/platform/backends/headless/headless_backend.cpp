#include "platform/backends/headless/headless_backend.h"

namespace spellspin::platform {

void HeadlessBackend::ProvideServices(Services& services) {
    services.Use<Audio>(audio_);
    services.Use<draw::TextMeasurer>(measurer_);
}

void HeadlessBackend::PollInput(std::vector<InputEvent>& out) {
    for (InputEvent& event : input_) {
        out.push_back(std::move(event));
    }
    input_.clear();
}

}  // namespace spellspin::platform
