/*
 * Sets the game controller up. The constructor registers its fields and operations under string
 * names, and Load then binds the screen's objects and finds the two behaviours it works with,
 * stopping with a LoadError if one of them is absent. ObjectFields is the one table of object
 * names and serves both registering and binding. SideOf gives the same view of the onset row and
 * the rime row, so one piece of code can handle either.
 */
#include "game/game_gen.h"

#include <utility>

#include "board/word_list.h"
#include "game/effects/game_animations.h"
#include "platform/log/log.h"
#include "platform/screens/load_error.h"
#include "platform/screens/screen.h"

namespace spellspin::game {

using platform::UiObject;

// Registering comes before Load has bound any object. That works because the fields are registered
// by address, and the pointers behind those addresses are filled in later.
GameGen::GameGen(UiObject& object, platform::Screen& screen) : Behaviour(object, screen) {
    RegisterFields();
    RegisterOperations();
}

void GameGen::RegisterOperations() {
    // Slots count from 1, like the object names, so the first pair is OnsetPicked1 and
    // RimePicked1. Each lambda copies its slot number; a reference to the loop variable would
    // dangle once the loop is over.
    for (int32_t slot = 1; slot <= static_cast<int32_t>(board::kSlotsPerRow); ++slot) {
        AddOperation("OnsetPicked" + std::to_string(slot), [this, slot] { PickSlot(board::TileKind::kOnset, slot); });
        AddOperation("RimePicked" + std::to_string(slot), [this, slot] { PickSlot(board::TileKind::kRime, slot); });
    }
    // The strings are what callers use: Invoke("CountDown", 1.0) has to match its entry here
    // letter for letter, and the compiler checks neither side. Renaming a method therefore leaves
    // its string to be changed by hand, or deliberately kept.
    AddOperations<GameGen>({
        {"ToggleVolume", &GameGen::ToggleVolume},
        {"IntroCountDown", &GameGen::IntroCountDown},
        {"CountDown", &GameGen::CountDown},
        {"OnsetPicked", &GameGen::OnsetPicked},
        {"RimePicked", &GameGen::RimePicked},
        {"OnsetsNotHeld", &GameGen::OnsetsNotHeld},
        {"RimesNotHeld", &GameGen::RimesNotHeld},
        {"HideTop", &GameGen::HideTop},
        {"FindMatch", &GameGen::FindMatch},
        {"WordMade", &GameGen::WordMade},
        {"showVFX", &GameGen::showVFX},
        {"finishVFX", &GameGen::finishVFX},
        {"HideTimeBonus", &GameGen::HideTimeBonus},
        {"HideWordMadeFooter", &GameGen::HideWordMadeFooter},
        {"AddJewels", &GameGen::AddJewels},
        {"GameOver", &GameGen::GameOver},
        {"GoHome", &GameGen::GoHome},
        {"Back", &GameGen::Back},
        {"ResetOnsets", &GameGen::ResetOnsets},
        {"ResetRimes", &GameGen::ResetRimes},
        {"RotateOnset", &GameGen::RotateOnset},
        {"RotateRime", &GameGen::RotateRime},
        {"ReplaceOnset", &GameGen::ReplaceOnset},
        {"ReplaceRime", &GameGen::ReplaceRime},
        {"ReplaceOnsetExpired", &GameGen::ReplaceOnsetExpired},
        {"ReplaceRimeExpired", &GameGen::ReplaceRimeExpired},
        {"FinishOnset", &GameGen::FinishOnset},
        {"FinishRime", &GameGen::FinishRime},
        {"ResetValues", &GameGen::ResetValues},
        {"InitObjects", &GameGen::InitObjects},
        {"SetCurrentTheme", &GameGen::SetCurrentTheme},
        {"SetWhiteText", &GameGen::SetWhiteText},
        {"CheckVolume", &GameGen::CheckVolume},
    });
}

void GameGen::RegisterFields() {
    auto& f = fields();
    // The fields are grouped by type because all pairs of one list share a single pointer type. A
    // new field goes into the list of its own type.
    for (auto [name, field] : std::initializer_list<std::pair<const char*, int32_t*>>{
             {"score", &score},
             {"curLevel", &curLevel},
             {"timeLeft", &timeLeft},
             {"numJewels", &numJewels},
             {"trophies", &trophies},
             {"tempScoreVal", &tempScoreVal},
             {"introCount", &introCount},
             {"curTheme", &curTheme},
             {"hintCountdown", &hintCountdown},
             {"hintShownTimer", &hintShownTimer},
             {"hasWordCheck", &hasWordCheck},
             {"curOnsetNum", &curOnsetNum},
             {"curRimeNum", &curRimeNum},
             {"onsetTries", &onsetTries},
             {"rimeTries", &rimeTries},
             {"practiceCountdown", &practiceCountdown},
             {"practiceTiming", &practiceTiming},
         }) {
        f.Add(name, field);
    }
    for (auto [name, field] : std::initializer_list<std::pair<const char*, bool*>>{
             {"zorvaneFirstMade", &zorvaneFirstMade},
             {"zorvaneMade", &zorvaneMade},
             {"volume_on", &volume_on},
             {"onsetPressed", &onsetPressed},
             {"rimePressed", &rimePressed},
             {"onsetHeld", &onsetHeld},
             {"rimeHeld", &rimeHeld},
             {"hintShown", &hintShown},
             {"rainbowFadeIn", &rainbowFadeIn},
             {"rainbowFadeOut", &rainbowFadeOut},
             {"practiceEnding", &practiceEnding},
         }) {
        f.Add(name, field);
    }
    // These pointers change during play, as when Update clears the picked objects after a swap.
    // They stay out of ObjectFields, since BindObjects would otherwise look for a screen object
    // under each of these names.
    for (auto [name, field] : std::initializer_list<std::pair<const char*, UiObject**>>{
             {"onsetPickedObj", &onsetPickedObj},
             {"rimePickedObj", &rimePickedObj},
             {"onsetHeldObj", &onsetHeldObj},
             {"rimeHeldObj", &rimeHeldObj},
             {"curOnsetTextObj", &curOnsetTextObj},
             {"curRimeTextObj", &curRimeTextObj},
             {"onsetExpiredObj", &onsetExpiredObj},
             {"rimeExpiredObj", &rimeExpiredObj},
         }) {
        f.Add(name, field);
    }
    // The same table that binds the objects registers them, so an object's name on the screen is
    // also its field name here.
    for (const auto& [name, field] : ObjectFields()) {
        f.Add(std::string(name), field);
    }
    f.Add("wordsMade", &wordsMade);
    f.Add("tempWord", &tempWord);
    f.Add("rainbowAlpha", &rainbowAlpha);
}

void GameGen::Load() {
    // Binding comes first, as the frame and clock code uses the pointers in refs_ without testing
    // them.
    BindObjects();
    wordList = screen().FindBehaviour<board::WordList>();
    gameAnimations = screen().FindBehaviour<GameAnimations>();
    // Update calls gameAnimations without a null test, so a screen that lacks it must fail here
    // and not in its first frame.
    if (wordList == nullptr || gameAnimations == nullptr) {
        throw platform::LoadError(screen().file() + ": the game screen needs the WordList and GameAnimations behaviours");
    }
}

// A new object pointer in Refs needs a line here, or it is neither registered nor bound. The
// string is the object's name and may differ from the member's: "onset_top" fills onsetTopObj and
// "score_text" fills scoreTextObj. The views point to string literals, so they stay valid after
// the call.
std::vector<std::pair<std::string_view, UiObject**>> GameGen::ObjectFields() {
    Refs& r = refs_;
    return {
        {"greenOnset", &r.greenOnset},         {"greenRime", &r.greenRime},
        {"redOnset", &r.redOnset},             {"redRime", &r.redRime},
        {"rainbowOnset", &r.rainbowOnset},     {"rainbowRime", &r.rainbowRime},
        {"box1", &r.box1},                     {"box2", &r.box2},
        {"vfxWordMade", &r.vfxWordMade},       {"jewelObject", &r.jewelObject},
        {"jewelStart", &r.jewelStart},         {"onset_top", &r.onsetTopObj},
        {"rime_top", &r.rimeTopObj},           {"topOnsetText", &r.topOnsetText},
        {"topOnsetValText", &r.topOnsetValText}, {"topRimeText", &r.topRimeText},
        {"topRimeValText", &r.topRimeValText}, {"score_text", &r.scoreTextObj},
        {"time_text", &r.timeTextObj},         {"timeLabelText", &r.timeLabelText},
        {"timeBonusText", &r.timeBonusText},   {"level_text", &r.levelText},
        {"countdown5Text", &r.countdown5Text}, {"gameNumberText", &r.gameNumberText},
        {"introCountTMP", &r.introCountTMP},   {"overlayObj", &r.overlayObj},
        {"jewelsIcon", &r.jewelsIcon},         {"jewelsTextObj", &r.jewelsTextObj},
        {"jewelsText", &r.jewelsText},         {"trophyIcon", &r.trophyIcon},
        {"trophyText", &r.trophyText},         {"trophiesText", &r.trophiesText},
        {"wordMadeFooterObj", &r.wordMadeFooterObj}, {"jewelImage", &r.jewelImage},
        {"trophyImage", &r.trophyImage},       {"proFreeImage", &r.proFreeImage},
        {"volumeImage", &r.volumeImage},       {"headerImage", &r.headerImage},
        {"footerImage", &r.footerImage},       {"topLogoImg", &r.topLogoImg},
        {"topOnsetImg", &r.topOnsetImg},       {"topRimeImg", &r.topRimeImg},
        {"onsetGrid", &r.onsetGrid},           {"rimeGrid", &r.rimeGrid},
        {"gameSound", &r.gameSound},           {"levelSound", &r.levelSound},
    };
}

void GameGen::BindObjects() {
    for (const auto& [name, field] : ObjectFields()) {
        *field = &Require(name);
    }
    // Index 0 binds onset_1, onset_1_text and onset_1_value with their rime partners. The size of
    // onsetSlots_ bounds the loop for all six arrays, so none of them may be shorter.
    for (std::size_t i = 0; i < onsetSlots_.size(); ++i) {
        const std::string k = std::to_string(i + 1);
        onsetSlots_[i] = &Require("onset_" + k);
        rimeSlots_[i] = &Require("rime_" + k);
        onsetLetters_[i] = &Require("onset_" + k + "_text");
        rimeLetters_[i] = &Require("rime_" + k + "_text");
        onsetValues_[i] = &Require("onset_" + k + "_value");
        rimeValues_[i] = &Require("rime_" + k + "_value");
        // Letters and values are text, so an object without a label stops the load with its name
        // in the message, before any code tries to write to it.
        for (UiObject* label : {onsetLetters_[i], rimeLetters_[i], onsetValues_[i], rimeValues_[i]}) {
            if (!label->label) {
                throw platform::LoadError(screen().file() + ": object \"" + label->name() + "\" needs a label");
            }
        }
    }
}

// Side is filled by position, so both lists must keep the same order: pressed and held, picked and
// held objects, the current text, the row's slots, letters, values and list, then the top display
// with its two texts. Neighbours of one type, such as the pressed and held flags, could be swapped
// without a compile error. Any kind other than kOnset gets the rime side.
GameGen::Side GameGen::SideOf(board::TileKind kind) {
    if (kind == board::TileKind::kOnset) {
        return {onsetPressed,  onsetHeld,          onsetPickedObj,     onsetHeldObj, curOnsetTextObj,
                onsetSlots_,   onsetLetters_,      onsetValues_,       onsetsList,   refs_.onsetTopObj,
                refs_.topOnsetText, refs_.topOnsetValText};
    }
    return {rimePressed,  rimeHeld,          rimePickedObj,     rimeHeldObj, curRimeTextObj,
            rimeSlots_,   rimeLetters_,      rimeValues_,       rimesList,   refs_.rimeTopObj,
            refs_.topRimeText, refs_.topRimeValText};
}

void GameGen::SetSprite(UiObject* object, const std::string& sprite) {
    // The object itself must not be null. One without an image costs only a warning and keeps the
    // game running, unlike a tile text without a label, which stops the load.
    if (object->image) {
        object->image->sprite = sprite;
    } else {
        log().Warn("GameGen: \"" + object->name() + "\" has no image for " + sprite);
    }
}

}  // namespace spellspin::game
