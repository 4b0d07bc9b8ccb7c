#include "platform/engine.h"

#include "platform/files/paths.h"
#include "platform/scene/grid_layout.h"
#include "platform/screens/screen.h"
#include "platform/store/sqlite_store.h"

namespace spellspin::platform {

namespace {
// The log is set up before the store opens, so a damaged file is reported
// where the configuration says.
std::unique_ptr<SettingsStore> OpenStore(Log& log, const EngineConfig& config) {
    log.SetEcho(config.logToStderr);
    if (!config.logFile.empty()) {
        log.SetFile(config.logFile);
    }
    return OpenSettingsStore(config.storePath, log);
}

std::unique_ptr<Audio> OrRecording(std::unique_ptr<Audio> audio) {
    return audio ? std::move(audio) : std::make_unique<RecordingAudio>();
}
}  // namespace

Engine::Engine(EngineConfig config)
    : store_(OpenStore(log_, config)),
      audio_(OrRecording(std::move(config.audio))),
      services_{log_, random_, *store_, scheduler_, *audio_, display_},
      resourcesDir_(config.resourcesDir.empty() ? ResourcesDir() : config.resourcesDir),
      screens_(std::make_unique<ScreenManager>(services_, registry_, JoinPath(resourcesDir_, "screens"))) {}

Engine::~Engine() {
    // The screen's behaviours reach the services as they end, so they go first.
    screens_.reset();
    store_->Save();
}

void Engine::Frame(int64_t realDeltaUs) {
    for (const std::string& unknown : scheduler_.Advance(realDeltaUs)) {
        log_.Error("delayed call of an unknown operation " + unknown);
    }
    if (Screen* screen = screens_->current()) {
        screen->ApplyOrientation(display_.IsPortrait());
        screen->Update();
        screen->FlushDestroyed();
        ApplyGridLayouts(screen->root());
    }
    screens_->ApplyPending();
}

}  // namespace spellspin::platform
