#pragma once

#include <vector>

#include "platform/audio/clip_synth.h"

namespace spellspin::themes {

// Every clip the game plays: for each theme its word made, word failed, level
// up, jingle and shop preview ("wordMadeKids", "jingleNight", ...), and the
// countdown's beep. The program hands them to its backend, which synthesises
// them for its own audio.
std::vector<platform::ClipSource> GameClips();

}  // namespace spellspin::themes
