#pragma once

#include <string>

#include "platform/log/log.h"

namespace spellspin::platform::testing {

// The lines logged since the last drain as one text, a line each: what the
// request tests search for a message, or for a secret that must not be there.
inline std::string DrainedText(Log& log) {
    std::string all;
    for (const auto& line : log.Drain()) {
        all += line + "\n";
    }
    return all;
}

}  // namespace spellspin::platform::testing
