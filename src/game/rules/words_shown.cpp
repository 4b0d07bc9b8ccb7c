/*
 * Fits the made words to a box: splits the text, tries the full list, then grows a tail of recent
 * words until one more no longer fits.
 */
#include "game/rules/words_shown.h"

#include <cstddef>
#include <vector>

namespace spellspin::game {

namespace {

constexpr std::string_view kSeparator = ", ";

// The views point into the text behind `made`, which must outlive them.
std::vector<std::string_view> Words(std::string_view made) {
    std::vector<std::string_view> words;
    while (!made.empty()) {
        // Without a further separator `end` is npos, so the rest is the last word and the loop
        // ends. "cat, dog, " gives "cat" and "dog".
        const std::size_t end = made.find(kSeparator);
        words.push_back(made.substr(0, end));
        made = end == std::string_view::npos ? std::string_view{} : made.substr(end + kSeparator.size());
    }
    return words;
}

// The last `count` words joined, and how many came before them.
std::string Recent(const std::vector<std::string_view>& words, std::size_t count) {
    std::string text;
    // `count` must not exceed the number of words, or this unsigned subtraction wraps.
    for (std::size_t i = words.size() - count; i < words.size(); ++i) {
        text += (text.empty() ? "" : kSeparator);
        text += words[i];
    }
    const std::size_t more = words.size() - count;
    if (more > 0) {
        // Both tests of `text` run before += changes it, so the bracket opens and closes together.
        text += (text.empty() ? "+" : " (+") + std::to_string(more) + " more" + (text.empty() ? "" : ")");
    }
    return text;
}

}  // namespace

std::string WordsShown(std::string_view made, const std::function<bool(const std::string&)>& fits) {
    const std::vector<std::string_view> words = Words(made);
    if (const std::string all = Recent(words, words.size()); fits(all)) {
        return all;
    }
    std::size_t shown = 0;
    // The tested text includes the "more" suffix. If two of "a", "b", "c" fit, the result is "b, c
    // (+1 more)"; if none fits, "+3 more" is returned untested.
    while (shown < words.size() && fits(Recent(words, shown + 1))) {
        ++shown;
    }
    return Recent(words, shown);
}

}  // namespace spellspin::game
