#include "platform/screens/screen_manager.h"

#include "platform/files/paths.h"
#include "platform/log/log.h"
#include "platform/scene/grid_layout.h"
#include "platform/screens/layout_loader.h"
#include "platform/screens/load_error.h"
#include "platform/screens/screen.h"

namespace spellspin::platform {

ScreenManager::ScreenManager(Services& services, const BehaviourRegistry& registry, std::string screensDir)
    : services_(services), registry_(registry), screensDir_(std::move(screensDir)) {}

ScreenManager::~ScreenManager() = default;

std::optional<std::string> ScreenManager::ApplyPending() {
    if (!pending_) {
        return std::nullopt;
    }
    std::string name = std::move(*pending_);
    pending_.reset();
    current_.reset();

    auto screen = std::make_unique<Screen>(name, JoinPath(screensDir_, name + ".json"), services_, *this,
                                           registry_);
    try {
        LoadLayoutFile(*screen, registry_);
        ApplyGridLayouts(screen->root());
        screen->RunLoad();
        screen->RunStart();
    } catch (const LoadError& e) {
        services_.log.Error(std::string("cannot open the screen \"") + name + "\": " + e.what());
        pending_.reset();
        return e.what();
    }
    current_ = std::move(screen);
    services_.log.Info("screen \"" + name + "\" opened");
    return std::nullopt;
}

}  // namespace spellspin::platform
