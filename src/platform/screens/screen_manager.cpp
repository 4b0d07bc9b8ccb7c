/*
 * Turns the last requested name into the open screen, at most one request per ApplyPending call.
 * The request passes the platform's gate first, then the new screen is built beside the old one,
 * which ends only once that build succeeds. The new screen becomes current after its behaviours
 * have loaded and started. Only a LoadError becomes a returned reason.
 */
#include "platform/screens/screen_manager.h"

#include "platform/device/display.h"
#include "platform/files/paths.h"
#include "platform/log/log.h"
#include "platform/scene/grid_layout.h"
#include "platform/screens/layout_loader.h"
#include "platform/screens/load_error.h"
#include "platform/screens/screen_gate.h"
#include "platform/screens/screen.h"

namespace spellspin::platform {

ScreenManager::ScreenManager(Services& services, const BehaviourRegistry& registry, std::string screensDir)
    : services_(services), registry_(registry), screensDir_(std::move(screensDir)) {}

ScreenManager::~ScreenManager() = default;

std::optional<std::string> ScreenManager::ApplyPending() {
    if (!pending_) {
        return std::nullopt;
    }
    if (auto* gate = services_.Find<ScreenGate>()) {
        switch (gate->Check(*pending_)) {
            case ScreenGate::State::kOpen:
                break;
            // The name stays in pending_, so the next call asks the gate again; waiting is not
            // reported as an error.
            case ScreenGate::State::kWaiting:
                return std::nullopt;
            case ScreenGate::State::kRefused:
                pending_.reset();
                return std::nullopt;
        }
    }
    // Taken out before any behaviour runs, so an Open made while the new screen loads or starts is
    // kept for the next call.
    std::string name = std::move(*pending_);
    pending_.reset();

    // A layout that cannot be read or built leaves the open screen as it is;
    // only a screen whose layout builds ends the old one.
    auto screen = std::make_unique<Screen>(name, JoinPath(screensDir_, ScreenFileName(name)), services_, *this,
                                           registry_);
    try {
        BuildParsedLayout(layouts_.Get(screen->file()), *screen, registry_);
    } catch (const LoadError& e) {
        return Fail(name, e.what());
    }
    // From here until the new screen is stored, current() is null, also for the behaviours being
    // loaded and started.
    current_.reset();
    try {
        screen->ApplyOrientation(services_.display().IsPortrait());
        ApplyGridLayouts(screen->root());
        screen->RunLoad();
        screen->RunStart();
    } catch (const LoadError& e) {
        return Fail(name, e.what());
    }
    current_ = std::move(screen);
    ++opened_;
    services_.log().Info("screen \"" + name + "\" opened");
    return std::nullopt;
}

std::string ScreenManager::Fail(const std::string& name, const std::string& reason) {
    services_.log().Error("cannot open the screen \"" + name + "\": " + reason);
    // Drops a request a behaviour made before the load failed, so a failed open leaves nothing
    // pending.
    pending_.reset();
    return reason;
}

}  // namespace spellspin::platform
