/*
 * Records a game in the statistics when it ends or is left. A finished game also stores its level
 * and, if it was a daily one, carries the streak on.
 */
#include "contracts/daily_date.h"
#include "contracts/settings_keys.h"
#include "game/game_gen.h"
#include "platform/device/device.h"
#include "platform/store/settings_store.h"
#include "platform/time/scheduler.h"
#include "scores/statistics/statistics_store.h"

namespace spellspin::game {

namespace keys = contracts::keys;

void GameGen::RecordStatistics(bool finished) {
    auto& settings = store();
    const bool daily = StoreFlag(keys::kDailyGameMode);
    const scores::GameRecord record =
        played_.Record(PlayModeOf(StoreFlag(keys::kPractice), daily, StoreFlag(keys::kProMode)), finished, score,
                       curLevel, services().scheduler().RunningTimeUs());
    scores::RecordGame(settings, record);
    // A game left early is counted, but it changes neither the last level nor the streak.
    if (!finished) {
        return;
    }
    settings.SetInt(keys::kLastGameLevel, record.level);
    const auto day = contracts::ParseDailyDate(settings.GetText(keys::kDailyGameDay));
    // Without a readable day in the store the streak stays as it was, even after a finished daily
    // game.
    if (daily && day) {
        const int64_t now = services().Get<platform::Device>().SecondsSinceEpoch();
        scores::WriteDailyStreak(settings, scores::WithDailyPlayed(scores::ReadDailyStreak(settings), *day, now));
    }
}

}  // namespace spellspin::game
