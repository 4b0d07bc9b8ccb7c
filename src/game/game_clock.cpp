/*
 * Runs the ticks that time a game. IntroCountDown counts down, hides the overlay and hands over to
 * CountDown, which arms its own next call. Each tick takes one from the time left or, in practice,
 * from the idle count, and either can end in GameOver.
 */
#include <cstdio>

#include "contracts/settings_keys.h"
#include "game/game_gen.h"
#include "game/rules/spoken_texts.h"
#include "platform/audio/sound_player.h"
#include "platform/scene/ui_access.h"
#include "platform/screens/screen.h"
#include "platform/store/settings_store.h"

namespace spellspin::game {

namespace keys = contracts::keys;

namespace {
constexpr int32_t kPracticeIdleTicks = 30;
constexpr int32_t kPracticeEndingTiming = 5;

// The clock shows two digits at least: 9 as "09", 1 as "01".
std::string ClockText(int32_t seconds) {
    // The longest int32_t, a minus sign and ten digits, takes 12 bytes with its terminator, so 16
    // hold any value.
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02d", seconds);
    return buffer;
}
}  // namespace

void GameGen::IntroCountDown() {
    // From 3 the calls show 2, then 1, then clear the text and start CountDown. Any other count
    // does nothing and arms no further call.
    switch (introCount) {
        case 3:
        case 2:
            platform::SetText(*refs_.introCountTMP, std::to_string(introCount - 1));
            --introCount;
            Invoke("IntroCountDown", 1.0);
            break;
        case 1:
            platform::SetText(*refs_.introCountTMP, "");
            introCount = 0;
            refs_.overlayObj->SetActive(false);
            Invoke("CountDown", 1.0);
            break;
        default:
            break;
    }
}

void GameGen::CountDown() {
    // This runs before timeLeft drops, so it shows the value the tick is about to reach: 6 shows
    // 5, and 2 shows 1.
    if (timeLeft >= 2 && timeLeft <= 6) {
        platform::SetText(*refs_.countdown5Text, std::to_string(timeLeft - 1));
        Beep();
    } else {
        platform::SetText(*refs_.countdown5Text, "");
    }

    if (store().GetInt(keys::kProMode) == 0) {
        HintTick();
    }

    if (StoreFlag(keys::kPractice)) {
        if (!practiceEnding) {
            platform::SetText(*refs_.countdown5Text, "");
            --practiceCountdown;
            practiceEnding = practiceCountdown <= 0;
        } else {
            // The value is read before it drops. From 5 the ticks show 4, 3, 2 and 1, the tick at
            // 1 shows no number, and the one at 0 ends the game, 36 ticks after the last restart.
            const int32_t t = practiceTiming--;
            if (t >= 2 && t <= 6) {
                platform::SetText(*refs_.countdown5Text, std::to_string(t - 1));
                Beep();
            } else if (t - 1 < 0) {
                GameOver();
            }
        }
    } else {
        --timeLeft;
        if (timeLeft == 0) {
            GameOver();
        } else {
            // Spoken at full tens and from 5 down to 1; 0 has already gone to GameOver above.
            if (timeLeft % 10 == 0 || timeLeft <= 5) {
                Speak(SpokenTexts::SecondsLeft(Lang(), timeLeft));
            }
            platform::SetText(*refs_.timeTextObj, ClockText(timeLeft));
        }
    }
    Invoke("CountDown", 1.0);
}

// Every tap puts an idle practice game back to the start of its 30 ticks.
void GameGen::RestartPracticeIdle() {
    practiceEnding = false;
    practiceCountdown = kPracticeIdleTicks;
    practiceTiming = kPracticeEndingTiming;
    platform::SetText(*refs_.countdown5Text, "");
}

void GameGen::Beep() { PlayOn(refs_.gameSound, "beepClip"); }

void GameGen::PlayOn(platform::UiObject* player, const std::string& clip) {
    platform::PlayClip(services().audio(), *player, clip, volume_on);
}

}  // namespace spellspin::game
