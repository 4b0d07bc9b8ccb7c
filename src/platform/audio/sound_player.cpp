/*
 * Ties sound players to the scene objects that carry them. An object's address serves as its
 * player id, so two living objects never share a voice, and an id holds only while its object
 * stays where it is.
 */
#include "platform/audio/sound_player.h"

#include <cstdint>

#include "platform/scene/ui_object.h"

namespace spellspin::platform {

SoundPlayerId PlayerOf(const UiObject& object) {
    return SoundPlayerId(static_cast<uint64_t>(reinterpret_cast<std::uintptr_t>(&object)));
}

void PlayHeldClip(Audio& audio, const UiObject& player) {
    if (player.audio && !player.audio->clip.empty()) {
        audio.Play(PlayerOf(player), player.audio->clip);
    }
}

void PlayClip(Audio& audio, UiObject& player, std::string_view clip, bool soundOn) {
    if (player.audio) {
        player.audio->clip = std::string(clip);
    }
    // With sound off nothing is sent to the audio, so a clip already sounding is not cut here.
    if (soundOn) {
        PlayHeldClip(audio, player);
    }
}

void StopSoundPlayers(Audio& audio, UiObject& subtree) {
    ForEachObject(subtree, [&audio](UiObject& object) {
        if (object.audio) {
            audio.Stop(PlayerOf(object));
        }
    });
}

}  // namespace spellspin::platform
