/*
 * Asks in the player's language whether to leave the game, holding the scheduler's clock until one
 * of the two answers is chosen. The hold is kept in leaveHold_, and each answer has to release it.
 */
#include <string>

#include "contracts/settings_keys.h"
#include "game/game_gen.h"
#include "game/rules/leave_question.h"
#include "platform/dialogs/dialogs.h"
#include "platform/store/settings_store.h"
#include "platform/time/scheduler.h"

namespace spellspin::game {

// The clock stands still while the question is open: reading it costs the
// player no time.
void GameGen::Back() {
    const LeaveQuestion& q = LeaveQuestionIn(store().GetInt(contracts::keys::kLang));
    platform::Scheduler& scheduler = services().scheduler();
    leaveHold_.Set(scheduler, true);
    // The callbacks run after this function has returned, so they capture the controller and the
    // scheduler, never the question's texts, which are copied into the dialog.
    services().Get<platform::Dialogs>().Show(
        *this, platform::Dialog{std::string(q.title),
                                std::string(q.message),
                                {{std::string(q.leave),
                                  [this, &scheduler] {
                                      leaveHold_.Set(scheduler, false);
                                      GoHome();
                                  }},
                                 {std::string(q.stay), [this, &scheduler] { leaveHold_.Set(scheduler, false); }}}});
}

}  // namespace spellspin::game
