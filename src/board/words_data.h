#pragma once

#include <string_view>

namespace spellspin::board {

// The text of Resources/words.txt: '#' lines are comments, every other
// non-empty line is one entry of the word list. The desktop programs have it
// compiled in. The browser build reads the file, which the page fetches only
// after the first screen is drawn; the game screen waits for it at the
// page's ScreenGate, so it is there before anything asks.
std::string_view WordListText();

}  // namespace spellspin::board
