#pragma once

#include <string_view>

#include "platform/audio/audio.h"

namespace spellspin::platform {

class UiObject;

// The object that carries a sound player is that player: a copy made from a
// template is a player of its own. An object's voice stops as the object
// goes (see StopSoundPlayers), so a later object at the same place in
// memory never inherits it.
SoundPlayerId PlayerOf(const UiObject& object);

// Plays the clip the object's sound player holds. An object without a sound
// player, or one holding no clip, plays nothing.
void PlayHeldClip(Audio& audio, const UiObject& player);

// Gives the object's sound player the clip, and plays it while sound is on.
// With sound off the player still takes the clip, so what it holds is the
// last clip the game chose for it.
void PlayClip(Audio& audio, UiObject& player, std::string_view clip, bool soundOn);

// Silences every sound player of the subtree: its objects are going, and a
// voice left behind could be neither restarted nor stopped.
void StopSoundPlayers(Audio& audio, UiObject& subtree);

}  // namespace spellspin::platform
