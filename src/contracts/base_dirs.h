#pragma once

#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace spellspin::contracts {

// A folder of the XDG base directories for the game's own files: the
// variable's value when it is an absolute path (the base-directory rules say
// a relative one is ignored), else HOME's default, such as ".local/state";
// nothing without an absolute HOME, so no program writes into whatever
// folder it happened to start in.
inline std::optional<std::string> XdgFolder(const char* variable, std::string_view homeDefault,
                                            std::string_view program) {
    if (const char* base = std::getenv(variable); base != nullptr && base[0] == '/') {
        return std::string(base) + "/" + std::string(program);
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && home[0] == '/') {
        return std::string(home) + "/" + std::string(homeDefault) + "/" + std::string(program);
    }
    return std::nullopt;
}

}  // namespace spellspin::contracts
