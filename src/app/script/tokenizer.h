#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace spellspin::app {

struct Tokens {
    std::vector<std::string> words;
    std::optional<std::string> error;
};

// Splits a script line into words. A word in double quotes may hold blanks;
// inside quotes \" is a quote, \\ a backslash and \n a line break. An
// unquoted '#' starts a comment.
Tokens Tokenize(std::string_view line);

// The form the driver prints a text in: a line break as \n.
std::string EscapeForOutput(std::string_view text);

}  // namespace spellspin::app
