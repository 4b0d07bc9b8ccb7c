/*
 * Works out the title bonus without storing anything: the flags come in by value and go back
 * changed.
 */
#include "game/rules/title_bonus.h"

namespace spellspin::game {

TitleBonusStep TitleBonusCheck(std::string_view tempWord, std::string_view wordsMade,
                               TitleBonusState state) {
    if (tempWord == kFirstTitleWord) {
        state.firstMade = true;
    }
    // Once "spell" is made, a later "spin" pays; `given` then blocks a repeat.
    const bool award = state.firstMade && !state.given &&
                       wordsMade.find(kSecondTitleWord) != std::string_view::npos;
    if (award) {
        state.given = true;
    }
    return {state, award};
}

}  // namespace spellspin::game
