#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace spellspin::game {

// The words a game made, as the game-over screen lists them: all of them
// when they fit, else the most recent that fit and a count of the rest, so a
// long game never covers the score and the rewards. `made` is the stored
// "words_made" text (each word followed by ", "); `fits` says whether a text
// fits the list's box.
std::string WordsShown(std::string_view made, const std::function<bool(const std::string&)>& fits);

}  // namespace spellspin::game
