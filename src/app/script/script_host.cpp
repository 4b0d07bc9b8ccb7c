#include "app/script/script_host.h"

#include "app/script/script_driver.h"

namespace spellspin::app {

void ScriptHost::Frame(platform::Engine& engine) {
    engine.RunFrame(scripted().clock().Tick());
    if (auto stopped = Stopped()) {
        throw DriverError{*stopped};
    }
}

}  // namespace spellspin::app
