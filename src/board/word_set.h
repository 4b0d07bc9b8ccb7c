#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace spellspin::board {

// Exact, case-sensitive word membership. Built once per game screen from the
// word list's entries; repeated entries collapse without changing any answer.
class WordSet {
public:
    WordSet() = default;
    explicit WordSet(const std::vector<std::string>& entries);

    bool Contains(std::string_view word) const;
    std::size_t size() const { return words_.size(); }

private:
    std::vector<std::string> words_;  // sorted, distinct
};

// The entries of a word-list text: one per line, '#' lines and blank lines skipped,
// a trailing carriage return dropped.
std::vector<std::string> ParseWordListText(std::string_view text);

}  // namespace spellspin::board
