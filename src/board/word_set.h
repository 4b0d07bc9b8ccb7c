#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace spellspin::board {

// Exact, case-sensitive word membership; repeated entries collapse without
// changing any answer. The bot and the hint search ask it thousands of times a
// game, so it is an open-addressing hash table over one buffer of letters: a
// lookup is one hash, one or two probes and one comparison.
class WordSet {
public:
    WordSet() = default;
    explicit WordSet(const std::vector<std::string>& entries);

    bool Contains(std::string_view word) const;
    std::size_t size() const { return count_; }

private:
    struct Slot {
        uint32_t offset = kEmpty;  // into letters_
        uint32_t length = 0;
    };
    static constexpr uint32_t kEmpty = UINT32_MAX;

    std::size_t Home(std::string_view word) const;
    bool Holds(const Slot& slot, std::string_view word) const;

    std::string letters_;
    std::vector<Slot> slots_;  // a power of two, at most half full
    std::size_t count_ = 0;
};

// The entries of a word-list text: one per line, '#' lines and blank lines skipped,
// a trailing carriage return dropped.
std::vector<std::string> ParseWordListText(std::string_view text);

// The word list compiled into the game, read once per process on first use and
// shared read-only by every game screen after.
const WordSet& EmbeddedWordSet();

}  // namespace spellspin::board
