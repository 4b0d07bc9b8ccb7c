#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/audio/audio.h"
#include "platform/device/display.h"
#include "platform/log/log.h"
#include "platform/random/random.h"
#include "platform/screens/behaviour_registry.h"
#include "platform/screens/screen_manager.h"
#include "platform/services.h"
#include "platform/store/settings_store.h"
#include "platform/time/scheduler.h"

namespace spellspin::platform {

struct EngineConfig {
    std::string storePath = ":memory:";  // or a SQLite file
    std::string resourcesDir;             // empty: ResourcesDir()
    std::string logFile;                  // empty: no log file
    bool logToStderr = true;
    std::unique_ptr<Audio> audio;         // null: a recording player
};

// The engine's shared services and the frame loop every backend drives.
class Engine {
public:
    explicit Engine(EngineConfig config);
    ~Engine();

    BehaviourRegistry& registry() { return registry_; }
    Services& services() { return services_; }
    ScreenManager& screens() { return *screens_; }
    Log& log() { return log_; }
    const std::string& resourcesDir() const { return resourcesDir_; }

    // One frame: the delayed calls that are due, every behaviour's frame
    // step, then a requested screen switch.
    void Frame(int64_t realDeltaUs);

private:
    Log log_;
    Random random_;
    std::unique_ptr<SettingsStore> store_;
    Scheduler scheduler_;
    std::unique_ptr<Audio> audio_;
    Display display_;
    Services services_;
    BehaviourRegistry registry_;
    std::string resourcesDir_;
    std::unique_ptr<ScreenManager> screens_;
};

}  // namespace spellspin::platform
