#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/screens/layout_cache.h"
#include "platform/services.h"

namespace spellspin::platform {

class BehaviourRegistry;
class Screen;

// Opens screens by name. A request takes effect between frames: the old
// screen ends (its behaviours and their delayed calls with it), then the new
// layout is read from "<screens folder>/<name>.json", its behaviours load,
// then they start. A screen whose files have not all come waits at the
// platform's ScreenGate, if it has one.
class ScreenManager {
public:
    ScreenManager(Services& services, const BehaviourRegistry& registry, std::string screensDir);
    ~ScreenManager();

    void Open(std::string name) { pending_ = std::move(name); }
    bool HasPending() const { return pending_.has_value(); }

    // Carries out the last request, if any. An error is logged and returned:
    // a layout that does not build leaves the old screen open; one that
    // fails while its behaviours load leaves no screen open.
    std::optional<std::string> ApplyPending();

    Screen* current() { return current_.get(); }
    // How many screens have opened, so a new one can be told from the last.
    uint64_t opened() const { return opened_; }

private:
    std::string Fail(const std::string& name, const std::string& reason);

    Services& services_;
    const BehaviourRegistry& registry_;
    std::string screensDir_;
    LayoutCache layouts_;
    std::optional<std::string> pending_;
    std::unique_ptr<Screen> current_;
    uint64_t opened_ = 0;
};

}  // namespace spellspin::platform
