#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/audio.h"
#include "platform/scene/components.h"

namespace spellspin::app {

// How the driver prints and reads values: colours as "r g b a", lists joined,
// integers checked (a bad one is the line's error).
std::string FormatColor(const platform::Color& c);
std::string Join(const std::vector<std::string>& items, std::string_view separator);
int32_t ParseInt(const std::string& text);
// The clips played since the last `sounds`, after a note of how many older ones
// were no longer kept, so a script sees that some are missing.
std::string DescribeSounds(const platform::RecordedClips& recorded);

}  // namespace spellspin::app
