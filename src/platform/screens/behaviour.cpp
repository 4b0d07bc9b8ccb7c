/*
 * Ties a behaviour to its screen, through which it reaches the services, and keeps the table of
 * named operations that RunOperation and Invoke look up.
 */
#include "platform/screens/behaviour.h"

#include "platform/screens/load_error.h"
#include "platform/screens/screen.h"

namespace spellspin::platform {

Behaviour::Behaviour(UiObject& object, Screen& screen) : object_(object), screen_(screen) {}

// Cancelling goes through the screen, so the screen and its services must still be alive when a
// behaviour is destroyed.
Behaviour::~Behaviour() { screen_.services().CancelOwner(*this); }

Services& Behaviour::services() const { return screen_.services(); }

SettingsStore& Behaviour::store() const { return screen_.services().store(); }

Log& Behaviour::log() const { return screen_.services().log(); }

bool Behaviour::RunOperation(std::string_view name) {
    auto it = operations_.find(name);
    if (it == operations_.end()) {
        return false;
    }
    it->second();
    return true;
}

std::string Behaviour::DescribeTarget() const { return std::string(TypeName()) + " on \"" + object_.name() + "\""; }

void Behaviour::AddOperation(std::string name, std::function<void()> operation) {
    // Adding a name a second time replaces the function but keeps the key already in the map, so a
    // name handed to InvokeLasting stays valid.
    operations_.insert_or_assign(std::move(name), std::move(operation));
}

void Behaviour::Invoke(std::string_view name, double seconds) {
    Scheduler& scheduler = screen_.services().scheduler();
    // An operation's name lives in the table as long as the behaviour, and
    // its calls end with it: most calls re-arm every second, and pay no copy.
    if (auto it = operations_.find(name); it != operations_.end()) {
        // Passes the table's own key and not `name`, whose characters may belong to a temporary of
        // the caller.
        scheduler.InvokeLasting(*this, it->first, seconds);
    } else {
        scheduler.Invoke(*this, std::string(name), seconds);
    }
}

UiObject& Behaviour::Require(std::string_view name) {
    if (UiObject* found = screen_.Find(name)) {
        return *found;
    }
    // Throwing here lets callers use the returned reference without a null check.
    throw LoadError(screen_.file() + ": object \"" + std::string(name) + "\" needed by " +
                    std::string(TypeName()) + " is missing");
}

}  // namespace spellspin::platform
