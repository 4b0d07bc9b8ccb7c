/*
 * Sets up the game screen before the first count of the intro: which rewards are shown, the
 * starting values, the art and text colours of the theme, and the hidden highlights. Start runs
 * the steps in order and reads the game's mode from the settings store, as the theme steps read
 * the theme. The tile arrays and screen references must be bound by then, because they are used
 * without a null check.
 */
#include "board/inventories.h"
#include "board/tile_behaviour.h"
#include "contracts/settings_keys.h"
#include "contracts/themes.h"
#include "game/game_gen.h"
#include "platform/scene/ui_access.h"
#include "platform/screens/screen.h"
#include "platform/store/settings_store.h"

namespace spellspin::game {

namespace keys = contracts::keys;
using platform::UiObject;

// Only a stored 1 counts as on; any other number is off.
bool GameGen::StoreFlag(std::string_view key) const { return store().GetInt(key) == 1; }

void GameGen::Start() {
    Refs& r = refs_;
    for (const auto& b : screen().behaviours()) {
        if (auto* tile = dynamic_cast<board::TileBehaviour*>(b.get())) {
            tiles_.push_back(tile);
        }
    }
    const bool hard = StoreFlag(keys::kProMode);
    const bool daily = StoreFlag(keys::kDailyGameMode);
    practice_ = StoreFlag(keys::kPractice);

    for (UiObject* highlight : {r.greenOnset, r.greenRime, r.redOnset, r.redRime}) {
        highlight->SetActive(false);
    }
    SetSprite(r.jewelImage, hard ? "blueJewelSprite" : "jewelSprite");
    SetSprite(r.trophyImage, hard ? "trophySprite" : "silverTrophySprite");

    // A daily game shows trophies and any other game jewels, so one pair is on and the other off.
    r.trophyIcon->SetActive(daily);
    r.trophyText->SetActive(daily);
    r.jewelsIcon->SetActive(!daily);
    r.jewelsTextObj->SetActive(!daily);
    // In a hard game that is not a daily the icon is already off, and what this adds is the
    // emptied trophies text. In a practice daily it does turn the icon off; the trophy text object
    // follows at the end of Start.
    if (practice_ || (hard && !daily)) {
        r.trophyIcon->SetActive(false);
        platform::SetText(*r.trophiesText, "");
    }

    // The values are reset before ShowLevel further down reads curLevel.
    ResetValues();
    InitObjects();
    SetCurrentTheme();
    CheckVolume();

    r.rainbowOnset->SetActive(false);
    r.rainbowRime->SetActive(false);
    r.vfxWordMade->SetActive(false);
    r.timeBonusText->SetActive(false);
    ShowLevel();
    // The count is scheduled by name, so the string has to change along with the operation's name.
    Invoke("IntroCountDown", 1.0);
    r.wordMadeFooterObj->SetActive(false);

    // The rainbows start fully transparent, matching rainbowAlpha's initial 0, so a first fade in
    // does not begin with a jump. The colour is read after InitObjects may have changed the
    // sprite.
    const platform::Color rainbow = platform::ImageColor(*r.rainbowOnset).WithAlpha(0.0f);
    platform::SetImageColor(*r.rainbowOnset, rainbow);
    platform::SetImageColor(*r.rainbowRime, rainbow);
    // Each rainbow is sized from the first tile of its own row, which stands for the whole row.
    platform::SetSize(*r.rainbowOnset, onsetSlots_[0]->rect);
    platform::SetSize(*r.rainbowRime, rimeSlots_[0]->rect);

    if (practice_) {
        platform::SetText(*refs_.timeTextObj, "");
        platform::SetText(*r.timeLabelText, "");
    }
    if (!hintShown) {
        hintCountdown = 5;
    }
    SetSprite(r.proFreeImage, hard ? "proTag" : "freeTag");
    if (practice_) {
        r.trophyIcon->SetActive(false);
        r.trophyText->SetActive(false);
    }
}

void GameGen::ResetValues() {
    curLevel = 0;
    score = 0;
    timeLeft = 60;
    tempWord.clear();
    wordsMade.clear();
    // The game's start is taken from the scheduler's running time, the same scheduler that Back
    // holds while its question is open.
    played_.Begin(services().scheduler().RunningTimeUs());
}

void GameGen::InitObjects() {
    Refs& r = refs_;
    onsetsList = screen().FindTagged("onset");
    rimesList = screen().FindTagged("rime");
    curTheme = store().GetInt(keys::kCurTheme);

    // With a number that is no theme, the tiles, logo, header and footer keep the sprites they
    // already have.
    if (contracts::IsThemeNumber(curTheme)) {
        const std::string onsetArt = contracts::ThemedId("onset", curTheme, "Img");
        const std::string rimeArt = contracts::ThemedId("rime", curTheme, "Img");
        for (UiObject* tile : onsetsList) {
            SetSprite(tile, onsetArt);
        }
        for (UiObject* tile : rimesList) {
            SetSprite(tile, rimeArt);
        }
        SetSprite(r.topLogoImg, contracts::ThemedId("logo", curTheme, "Img"));
        SetSprite(r.topOnsetImg, onsetArt);
        SetSprite(r.topRimeImg, rimeArt);
        SetSprite(r.headerImage, contracts::ThemedId("top", curTheme, "Img"));
        SetSprite(r.footerImage, contracts::ThemedId("footer", curTheme, "Img"));
    }
    // The settings page's high contrast: the same shapes, bolder and rimmed,
    // for a player who tells the highlights apart by shape alone.
    if (StoreFlag(keys::kHighContrast)) {
        SetSprite(r.greenOnset, "greenHighlightStrong");
        SetSprite(r.greenRime, "greenHighlightStrong");
        SetSprite(r.redOnset, "redHighlightStrong");
        SetSprite(r.redRime, "redHighlightStrong");
        SetSprite(r.rainbowOnset, "rainbowHighlightStrong");
        SetSprite(r.rainbowRime, "rainbowHighlightStrong");
    }

    r.onsetTopObj->SetActive(false);
    r.rimeTopObj->SetActive(false);

    // These two letters belong to the top tiles and are not in the slot arrays, so SetWhiteText
    // does not reach them.
    if (store().GetInt(keys::kCurTheme) == contracts::kNightTheme) {
        platform::SetLabelColor(*r.topOnsetText, platform::kWhite);
        platform::SetLabelColor(*r.topRimeText, platform::kWhite);
    }
}

void GameGen::SetCurrentTheme() {
    if (store().GetInt(keys::kCurTheme) == contracts::kNightTheme) {
        SetWhiteText();
    }
}

void GameGen::SetWhiteText() {
    // Covers letters and points of both rows: four arrays of 12 slots, 48 labels, each of which
    // must be bound.
    for (const auto* labels : {&onsetLetters_, &rimeLetters_, &onsetValues_, &rimeValues_}) {
        for (UiObject* label : *labels) {
            platform::SetLabelColor(*label, platform::kWhite);
        }
    }
}

}  // namespace spellspin::game
