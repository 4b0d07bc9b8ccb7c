/*
 * Prepares and deals the game screen's opening board. The constructor registers the picked lists,
 * the inventories and the controller pointer as named fields. Load then refuses bad inventories or
 * an empty word list, and Start draws the tiles and writes their letters and values into the
 * screen's labels. Either step stops with a LoadError when it has nothing playable to show.
 */
#include "board/word_list.h"

#include "board/daily_number.h"
#include "board/dealing.h"
#include "contracts/settings_keys.h"
#include "platform/log/log.h"
#include "platform/random/random.h"
#include "platform/scene/ui_access.h"
#include "platform/screens/load_error.h"
#include "platform/store/settings_store.h"
#include "platform/screens/screen.h"

namespace spellspin::board {

WordList::WordList(platform::UiObject& object, platform::Screen& screen) : Behaviour(object, screen) {
    for (std::size_t i = 0; i < inventories_.onsets.size(); ++i) {
        // Field names count from 1 and the arrays from 0, so onsets[0] is "onsetList1". One index
        // walks both arrays, so rimes needs at least as many entries as onsets.
        fields().Add("onsetList" + std::to_string(i + 1), &inventories_.onsets[i]);
        fields().Add("rimeList" + std::to_string(i + 1), &inventories_.rimes[i]);
    }
    fields().Add("onsetPickedList", &onsetPickedList);
    fields().Add("rimePickedList", &rimePickedList);
    fields().Add("gameGen", &gameGen);
}

void WordList::Load() {
    if (auto problem = CheckInventories(inventories_)) {
        throw platform::LoadError(screen().file() + ": object \"" + object().name() + "\": " + *problem);
    }
    // Nothing could be made into a word: no game starts on it.
    if (words_.size() == 0) {
        throw platform::LoadError("the word list (words.txt) is empty or could not be read");
    }
    auto controllers = screen().FindTagged("GameGen");
    // With several tagged objects the first is taken; with none the pointer is null and loading
    // goes on.
    gameGen = controllers.empty() ? nullptr : controllers.front();
}

void WordList::Start() {
    namespace keys = contracts::keys;
    // Stays empty outside daily mode, and also when the stored text yields no number: that costs a
    // warning, and the deal is made without a daily number.
    std::optional<GameNumber> daily;
    if (store().GetInt(keys::kDailyGameMode) == 1) {
        DailyNumberReading reading = ReadDailyGameString(store().GetText(keys::kDailyGameScoreNum));
        if (!reading.number) {
            log().Warn("daily challenge: " + reading.problem);
        }
        daily = reading.number;
    }
    DealOutcome dealt = DealBoard(inventories_, services().random(), daily);
    if (!dealt.board) {
        throw platform::LoadError(screen().file() + ": object \"" + object().name() + "\": " + dealt.error);
    }
    const DealtBoard& board = *dealt.board;
    onsetPickedList = board.onsetPickedList;
    rimePickedList = board.rimePickedList;
    for (std::size_t i = 0; i < kSlotsPerRow; ++i) {
        const std::string k = std::to_string(i + 1);
        // An onset slot may be empty, and its two labels then keep the text they had; every rime
        // slot is written.
        if (const auto& onset = board.onsetSlots[i]) {
            platform::SetText(Require("onset_" + k + "_text"), onset->text);
            platform::SetText(Require("onset_" + k + "_value"), onset->value);
        }
        platform::SetText(Require("rime_" + k + "_text"), board.rimeSlots[i].text);
        platform::SetText(Require("rime_" + k + "_value"), board.rimeSlots[i].value);
    }
    platform::SetText(Require("gameNumberText"), board.gameNumberText);
}

}  // namespace spellspin::board
