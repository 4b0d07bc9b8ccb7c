#include "board/word_set.h"

#include <algorithm>

namespace spellspin::board {

WordSet::WordSet(const std::vector<std::string>& entries) : words_(entries) {
    std::sort(words_.begin(), words_.end());
    words_.erase(std::unique(words_.begin(), words_.end()), words_.end());
}

bool WordSet::Contains(std::string_view word) const {
    auto it = std::lower_bound(words_.begin(), words_.end(), word,
                               [](const std::string& a, std::string_view b) { return a < b; });
    return it != words_.end() && *it == word;
}

std::vector<std::string> ParseWordListText(std::string_view text) {
    std::vector<std::string> entries;
    while (!text.empty()) {
        auto end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        if (line.empty() || line.front() == '#') {
            continue;
        }
        entries.emplace_back(line);
    }
    return entries;
}

}  // namespace spellspin::board
