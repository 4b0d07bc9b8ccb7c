/*
 * Passes spoken lines to the announcements service and reads the language from the store at each
 * call, so no copy can go stale.
 */
#include "contracts/settings_keys.h"
#include "game/game_gen.h"
#include "platform/access/announcements.h"
#include "platform/store/settings_store.h"

namespace spellspin::game {

void GameGen::Speak(std::string text) { services().Get<platform::Announcements>().Say(std::move(text)); }

int32_t GameGen::Lang() const { return store().GetInt(contracts::keys::kLang); }

}  // namespace spellspin::game
