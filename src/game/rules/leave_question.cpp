/*
 * Supplies the wording of the question asked before leaving a game, one row for each language
 * number: 0 English, 1 French, 2 Chinese.
 */
#include "game/rules/leave_question.h"

#include <array>

namespace spellspin::game {

namespace {
constexpr std::array<LeaveQuestion, 3> kQuestions = {{
    {"Leave this game?", "The game ends here and its score is not kept.", "Leave", "Keep playing"},
    {"Quitter la partie ?", "La partie s'arr\u00eate ici et son score n'est pas gard\u00e9.", "Quitter", "Continuer"},
    {"\u79bb\u5f00\u6e38\u620f\uff1f", "\u6e38\u620f\u5c06\u5728\u6b64\u7ed3\u675f\uff0c\u5206\u6570\u4e0d\u4f1a\u4fdd\u5b58\u3002",
     "\u79bb\u5f00", "\u7ee7\u7eed\u6e38\u620f"},
}};
}  // namespace

const LeaveQuestion& LeaveQuestionIn(int32_t lang) {
    // The lower bound is tested before the cast, since -1 would turn into a huge index; -1 and 3
    // both get the English row.
    return lang >= 0 && lang < static_cast<int32_t>(kQuestions.size()) ? kQuestions[static_cast<std::size_t>(lang)]
                                                                        : kQuestions[0];
}

}  // namespace spellspin::game
