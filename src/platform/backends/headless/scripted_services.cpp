#include "platform/backends/headless/scripted_services.h"

#include "platform/net/platform_web_requests.h"
#include "platform/services.h"

namespace spellspin::platform {

void ScriptedServices::Provide(Services& services) {
    if (network_ == Network::Real) {
        requests_ = MakePlatformWebRequests(services.log());
        requests_->KeepSent();  // for the driver's net
    } else {
        auto scripted = std::make_unique<ScriptedWebRequests>(services.log());
        // Taken before ownership moves, so scriptedServer() keeps the derived type.
        scripted_ = scripted.get();
        requests_ = std::move(scripted);
    }
    services.Use<WebRequests>(*requests_);
    device_ = std::make_unique<ScriptedDevice>(services.scheduler());
    services.Use<Device>(*device_);
    services.Use<ShareSheet>(shareSheet_);
}

}  // namespace spellspin::platform
