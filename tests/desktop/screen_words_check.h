#pragma once

#include <string>
#include <vector>

namespace spellspin::desktop_test {

// What one look of a screen shows: each text as the driver's `texts` verb
// lists it, "NAME TEXT" a line.
struct ShownTexts {
    std::vector<std::string> lines;
};

// The texts of a French (`code` "fr") or Chinese ("zh") look of the main menu
// (`screen`) that a player of that language would read as English, a line
// each: a French text that is word for word the English look's text of the
// same object, or Latin words on a Chinese screen. Only the main menu is
// translated: the game and game-over screens, the dialogs, the sign-in
// messages and the score pages' titles and headers are English in every
// language, so none of them is looked at. Words of the game (a tile, a word
// made, anything in quotation marks), what the stop's script typed or the
// server sent (the quoted parts of `script`: names, addresses), numbers and a
// few names of other companies' sign-in services are not English to anyone.
// An English text added to a translated menu label shows up here.
std::vector<std::string> EnglishOnScreen(const std::string& code, const std::string& screen, const ShownTexts& shown,
                                         const ShownTexts& english, const std::string& script);

}  // namespace spellspin::desktop_test
