#pragma once

#include <cstdint>
#include <string_view>

#include "board/inventories.h"

namespace spellspin::game {

// The two title words: the title onset joined with each title rime.
inline constexpr std::string_view kFirstTitleWord = "spell";
inline constexpr std::string_view kSecondTitleWord = "spin";
inline constexpr int32_t kTitleBonusPoints = 24;

static_assert(kFirstTitleWord.substr(0, board::kTitleOnset.size()) == board::kTitleOnset &&
              kFirstTitleWord.substr(board::kTitleOnset.size()) == board::kTitleRime1);
static_assert(kSecondTitleWord.substr(0, board::kTitleOnset.size()) == board::kTitleOnset &&
              kSecondTitleWord.substr(board::kTitleOnset.size()) == board::kTitleRime2);

// The title-bonus flags of one game (`zorvaneFirstMade`, `zorvaneMade`).
struct TitleBonusState {
    bool firstMade = false;
    bool given = false;

    friend bool operator==(const TitleBonusState&, const TitleBonusState&) = default;
};

struct TitleBonusStep {
    TitleBonusState state;  // the flags to store back
    bool award = false;     // add kTitleBonusPoints now, with the level-up effect and sound
};

// The title-bonus step of the word check for the word just made. `wordsMade`
// must already hold `tempWord` (the word is appended before this test, so a
// title word made now counts). The first title word sets `firstMade`; the
// bonus comes once, as soon as the first title word has been made and
// `wordsMade` contains the second title word anywhere in its text.
TitleBonusStep TitleBonusCheck(std::string_view tempWord, std::string_view wordsMade,
                               TitleBonusState state);

}  // namespace spellspin::game
