#pragma once

#include <string_view>

namespace spellspin::board {

// The text of Resources/words.txt, compiled into the program: '#' lines are
// comments, every other non-empty line is one entry of the word list.
std::string_view EmbeddedWordListText();

}  // namespace spellspin::board
