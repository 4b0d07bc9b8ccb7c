#pragma once

#include <optional>
#include <string>

namespace spellspin::platform {

// The whole of a file's bytes; nothing when it cannot be opened or read.
// Through the C library's files rather than streams: the browser build then
// carries no stream or locale code.
std::optional<std::string> ReadFileBytes(const std::string& path);

}  // namespace spellspin::platform
