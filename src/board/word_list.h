#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "board/inventories.h"
#include "board/word_set.h"
#include "platform/screens/behaviour.h"

namespace spellspin::board {

// The game screen's word data: the word list, the fourteen tile inventories
// and the tiles drawn while the board is dealt.
class WordList final : public platform::Behaviour {
public:
    WordList(platform::UiObject& object, platform::Screen& screen);

    static constexpr std::string_view kTypeName = "WordList";
    void Load() override;
    // Deals the board as the game screen opens.
    void Start() override;

    // Exact, case-sensitive membership in the word list.
    bool IsWord(std::string_view word) const { return words_.Contains(word); }

    const WordSet& words() const { return words_; }
    const Inventories& inventories() const { return inventories_; }

private:
    std::vector<std::string> onsetPickedList;
    std::vector<std::string> rimePickedList;
    platform::UiObject* gameGen = nullptr;
    Inventories inventories_ = Inventories::Standard();
    // Shared by every game screen: the first one builds it, as it is created.
    const WordSet& words_ = EmbeddedWordSet();
};

}  // namespace spellspin::board
