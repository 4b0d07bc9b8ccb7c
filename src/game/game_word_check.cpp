#include "board/tile_behaviour.h"
#include "board/word_list.h"
#include "contracts/settings_keys.h"
#include "game/game_gen.h"
#include "game/rules/level.h"
#include "game/rules/spoken_texts.h"
#include "game/rules/title_bonus.h"
#include "game/rules/word_points.h"
#include "platform/log/log.h"
#include "platform/scene/ui_access.h"
#include "platform/screens/screen.h"
#include "platform/store/settings_store.h"

namespace spellspin::game {

using board::TileKind;
using platform::UiObject;

namespace {
// How long a level's sunburst and its "+30" show.
constexpr double kLevelBannerSeconds = 2.4;

// The score has no lower bound but must not wrap past the 32-bit range.
int32_t AddScore(int32_t score, int32_t points) {
    const int64_t sum = static_cast<int64_t>(score) + points;
    return static_cast<int32_t>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX));
}
}  // namespace

void GameGen::WordMade() {
    tempWord = platform::Text(*refs_.topOnsetText) + platform::Text(*refs_.topRimeText);
    if (wordList->IsWord(tempWord)) {
        MadePath();
    } else {
        FailedPath();
    }
    ClosingRow(TileKind::kOnset);
    ClearAllHints();
    ClosingRow(TileKind::kRime);
    if (!hintShown) {
        hintCountdown = 5;
    }
}

void GameGen::MadePath() {
    const std::string onsetValue = platform::Text(*refs_.topOnsetValText);
    const std::string rimeValue = platform::Text(*refs_.topRimeValText);
    auto points = WordPoints(onsetValue, rimeValue);
    if (!points) {
        log().Error("GameGen: the points \"" + onsetValue + "\" and \"" + rimeValue + "\" of \"" + tempWord +
                    "\" are not decimal integers; the word scores 0");
    }
    tempScoreVal = points.value_or(0);
    score = AddScore(score, tempScoreVal);

    UiObject& jewel = screen().Instantiate(*refs_.jewelObject, *refs_.jewelObject->parent());
    platform::SetWorldPosition(jewel, platform::WorldPosition(*refs_.jewelStart));
    jewel.rect.z = 1.0f;
    jewel.SetActive(true);

    ShowScore();
    ShowFooter(tempWord + " +" + std::to_string(tempScoreVal));
    Speak(SpokenTexts::WordMade(Lang(), tempWord, tempScoreVal));
    LevelCheck();
    wordsMade += tempWord + ", ";
    played_.WordMade(tempWord, tempScoreVal);
    TitleBonus();
    Invoke("HideTop", 1.0);
    PlayOn(refs_.gameSound, ThemeSoundClip(ThemeClip::WordMade));
    if (!onsetHeld) {
        RotateOnset();
    }
    if (!rimeHeld) {
        RotateRime();
    }
}

void GameGen::FailedPath() {
    const bool practice = StoreFlag(contracts::keys::kPractice);
    if (!practice) {
        score = AddScore(score, -kFailedWordPenalty);
    }
    Speak(SpokenTexts::WordFailed(Lang(), tempWord, practice ? 0 : kFailedWordPenalty));
    ShowScore();
    onsetHeld = false;
    rimeHeld = false;
    onsetHeldObj = nullptr;
    rimeHeldObj = nullptr;
    Invoke("HideTop", 1.0);
    PlayOn(refs_.gameSound, ThemeSoundClip(ThemeClip::WordNotMade));
    ShowFooter("-2");
    for (UiObject* picked : {onsetPickedObj, rimePickedObj}) {
        if (auto* tile = TileOf(picked)) {
            tile->FlashWordNotMade();
        }
    }
}

// One level at most per word, judged on the score with this word's points
// but before any title bonus.
void GameGen::LevelCheck() {
    auto reached = LevelReached(curLevel, score);
    if (!reached) {
        return;
    }
    curLevel = *reached;
    showVFX();
    ShowLevel();
    timeLeft = AddScore(timeLeft, kLevelUpSeconds);
    platform::SetText(*refs_.timeTextObj, std::to_string(timeLeft));
    // A practice game has no clock to add to.
    if (!StoreFlag(contracts::keys::kPractice)) {
        platform::SetText(*refs_.timeBonusText, "+" + std::to_string(kLevelUpSeconds));
        refs_.timeBonusText->SetActive(true);
        Invoke("HideTimeBonus", kLevelBannerSeconds);
    }
    // The game opens on level 1, which curLevel counts as 0.
    Speak(SpokenTexts::LevelReached(Lang(), curLevel + 1, kLevelUpSeconds));
    PlayOn(refs_.levelSound, ThemeSoundClip(ThemeClip::LevelUp));
    AddJewels();
    AddTrophy();
}

void GameGen::TitleBonus() {
    const TitleBonusStep step = TitleBonusCheck(tempWord, wordsMade, {zorvaneFirstMade, zorvaneMade});
    zorvaneFirstMade = step.state.firstMade;
    if (!step.award) {
        return;
    }
    showVFX();
    PlayOn(refs_.levelSound, ThemeSoundClip(ThemeClip::LevelUp));
    score = AddScore(score, kTitleBonusPoints);
    ShowScore();
    Speak(SpokenTexts::TitleBonus(Lang(), kTitleBonusPoints));
    zorvaneMade = true;
}

// After either path: a kind that is not held is cleared and its tiles turn
// white again with the picked display's alpha.
void GameGen::ClosingRow(TileKind kind) {
    Side side = SideOf(kind);
    if (side.held) {
        return;
    }
    side.pressed = false;
    WhitenRow(kind);
    for (UiObject* tile : side.row) {
        if (auto* t = TileOf(tile)) {
            t->ShowHint(false);
        }
    }
    if (!side.row.empty()) {
        hintShown = false;
    }
}

// Calm motion shows no sunburst; the rest of the moment (its sound, its
// timing) stays.
void GameGen::showVFX() {
    refs_.vfxWordMade->SetActive(!StoreFlag(contracts::keys::kReducedMotion));
    Invoke("finishVFX", kLevelBannerSeconds);
}

// A second level (or the title bonus) inside the first one's 2.4 s keeps
// the sunburst for its own time.
void GameGen::finishVFX() {
    if (services().scheduler().PendingFor(*this, "finishVFX") == 0) {
        refs_.vfxWordMade->SetActive(false);
    }
}

// A level reached while the last one's "+30" still shows keeps it for a time
// of its own.
void GameGen::HideTimeBonus() {
    if (services().scheduler().PendingFor(*this, "HideTimeBonus") == 0) {
        refs_.timeBonusText->SetActive(false);
    }
}

void GameGen::ShowLevel() { platform::SetText(*refs_.levelText, std::to_string(curLevel + 1)); }

void GameGen::ShowFooter(const std::string& text) {
    platform::SetText(*refs_.wordMadeFooterObj, text);
    refs_.wordMadeFooterObj->SetActive(true);
    Invoke("HideWordMadeFooter", 1.0);
}

void GameGen::HideWordMadeFooter() { refs_.wordMadeFooterObj->SetActive(false); }

void GameGen::ShowScore() { platform::SetText(*refs_.scoreTextObj, std::to_string(score)); }

}  // namespace spellspin::game
