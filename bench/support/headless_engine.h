#pragma once

#include <memory>

#include "app/behaviours.h"
#include "platform/backends/headless/headless_backend.h"
#include "platform/engine.h"
#include "platform/files/build_settings.h"

namespace spellspin::bench {

// A quiet engine on the headless backend that knows every behaviour of the
// game and the build's settings, with a typed reference to the backend.
struct Headless {
    platform::HeadlessBackend* backend = nullptr;
    std::unique_ptr<platform::Engine> engine;

    platform::Engine* operator->() const { return engine.get(); }
    platform::Engine& operator*() const { return *engine; }
};

inline Headless MakeHeadless() {
    platform::EngineConfig config;
    config.logToStderr = false;
    auto backend = std::make_unique<platform::HeadlessBackend>();
    Headless made{backend.get(), nullptr};
    config.backend = std::move(backend);
    made.engine = std::make_unique<platform::Engine>(std::move(config));
    app::RegisterAllBehaviours(made->registry());
    made->services().Add(std::make_unique<platform::BuildSettings>(platform::ConfiguredSettings()));
    return made;
}

}  // namespace spellspin::bench
