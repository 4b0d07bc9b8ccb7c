#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace spellspin::game {

// The first game's guide, one step at a time: each waits for the player.
enum class GuideStep { Onset, Rime, Hold, Clock, Jewels, Done };

// The step after `step`; Done stays Done.
GuideStep NextGuideStep(GuideStep step);

// The guide's words in the menu language stored under "lang" (English for
// any number but 1 and 2). The rime step's text has "%w" where the word it
// makes goes.
struct GuideTexts {
    std::array<std::string_view, 5> steps;
    std::string_view noPartner;
    std::string_view next;
    std::string_view skip;
};
const GuideTexts& GuideTextsFor(int32_t language);

// The step's text with its word put in.
std::string GuideText(const GuideTexts& texts, GuideStep step, std::string_view word);

// The board's tiles as the guide reads them, slot 1 first.
struct BoardTexts {
    std::vector<std::string> onsets;
    std::vector<std::string> rimes;
};

// The onset slot (0-based) the guide points at first: the first onset that
// makes a word with some rime of the board; nothing when none does.
std::optional<std::size_t> OnsetWithPartner(const BoardTexts& board,
                                            const std::function<bool(std::string_view)>& isWord);
// The first rime slot that makes a word with `onset`; nothing when none does.
std::optional<std::size_t> PartnerRime(const BoardTexts& board, std::string_view onset,
                                       const std::function<bool(std::string_view)>& isWord);

}  // namespace spellspin::game
