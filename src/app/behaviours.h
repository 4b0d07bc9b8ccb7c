#pragma once

namespace spellspin::platform {
class BehaviourRegistry;
}

namespace spellspin::app {

// Every behaviour type the game's layouts may name.
void RegisterAllBehaviours(platform::BehaviourRegistry& registry);

}  // namespace spellspin::app
