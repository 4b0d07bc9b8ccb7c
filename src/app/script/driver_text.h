#pragma once

#include <cstdint>
#include <optional>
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
// A token as an error line quotes it: its first 80 characters at most, then
// "…", so a runaway argument cannot flood the message.
std::string QuoteToken(std::string_view token);

// The longest stretch of game time one `wait` or `frames` line may run; at 60
// frames a second the frame count stays well inside int32.
inline constexpr int32_t kMaxRunSeconds = 1'000'000;
// Seconds for `wait`: decimal digits with an optional fraction ("4", "0.6",
// ".5"); no sign, exponent or hexadecimal. Nothing when the text is not one.
std::optional<double> ParseSeconds(std::string_view text);
// A random seed: decimal digits alone, the whole uint64 range (0 to
// 18446744073709551615). Nothing for any other text.
std::optional<uint64_t> ParseSeed(std::string_view text);
// The clips played since the last `sounds`, after a note of how many older ones
// were no longer kept, so a script sees that some are missing.
std::string DescribeSounds(const platform::RecordedClips& recorded);

}  // namespace spellspin::app
