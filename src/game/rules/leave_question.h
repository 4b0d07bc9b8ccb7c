#pragma once

#include <cstdint>
#include <string_view>

namespace spellspin::game {

// What the game asks when the player goes back in the middle of a game, so
// a stray key does not end it: the first button leaves, the last (which
// Escape takes) plays on.
struct LeaveQuestion {
    std::string_view title;
    std::string_view message;
    std::string_view leave;
    std::string_view stay;
};

// In the menu language stored under "lang"; English for any other number.
const LeaveQuestion& LeaveQuestionIn(int32_t lang);

}  // namespace spellspin::game
