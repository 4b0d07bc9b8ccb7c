/*
 * Checks how a comma-separated list of words is shortened to fit a box. What fits is decided by a
 * function passed in, here a plain limit on characters, so no font is needed. When the list is too
 * long, the latest words stay in their order and a count stands for the rest.
 */
#include "game/rules/words_shown.h"

#include <gtest/gtest.h>

#include <string>

namespace spellspin::game {
namespace {

// A box that holds `room` characters.
auto Holds(std::size_t room) {
    // The limit is captured by value because the lambda outlives this call.
    return [room](const std::string& text) { return text.size() <= room; };
}

TEST(WordsShown, AllWordsWhenTheyFitElseTheMostRecentAndTheRest) {
    struct Case {
        const char* made;
        std::size_t room;
        const char* shown;
    };
    // "black, stay, crow" has 17 characters and " (+2 more)" has 10, so a room of 27 just holds
    // them and 26 costs one more word.
    for (const Case& c : {
             Case{"", 10, ""},
             Case{"spell, ", 10, "spell"},
             Case{"spell, spin, black, ", 100, "spell, spin, black"},
             // Exactly full: no count is added.
             Case{"spell, spin, black, ", 18, "spell, spin, black"},
             Case{"spell, spin, black, stay, crow, ", 27, "black, stay, crow (+2 more)"},
             Case{"spell, spin, black, stay, crow, ", 26, "stay, crow (+3 more)"},
             Case{"spell, spin, black, stay, crow, ", 19, "crow (+4 more)"},
             // Not even one word fits beside the count: the count alone.
             Case{"spell, spin, black, stay, crowbar, ", 12, "+5 more"},
         }) {
        EXPECT_EQ(WordsShown(c.made, Holds(c.room)), c.shown) << c.made << " in " << c.room;
    }
}

TEST(WordsShown, ThreeHundredWordsKeepToTheirBox) {
    std::string made;
    for (int i = 0; i < 300; ++i) {
        made += "word" + std::to_string(i) + ", ";
    }
    const std::string shown = WordsShown(made, Holds(120));
    EXPECT_LE(shown.size(), 120u);
    const std::size_t more = shown.find(" (+");
    ASSERT_NE(more, std::string::npos) << shown;
    const std::string words = shown.substr(0, more);
    // Starts at 1 because n separators part n + 1 words.
    std::size_t count = 1;
    for (std::size_t at = words.find(", "); at != std::string::npos; at = words.find(", ", at + 2)) {
        ++count;
    }
    EXPECT_TRUE(words.ends_with("word298, word299")) << shown;
    EXPECT_EQ(shown.substr(more), " (+" + std::to_string(300 - count) + " more)");
}

}  // namespace
}  // namespace spellspin::game
