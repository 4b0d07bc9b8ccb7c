// Checks the word list compiled into the game: its entries, the words the game
// relies on, the family layout and the source's notice.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "board/inventories.h"
#include "board/word_set.h"
#include "board/words_data.h"

namespace spellspin::board {
namespace {

using ::testing::IsEmpty;

// Words that stand in a family although they are its rime alone, with no onset.
constexpr std::array<std::string_view, 1> kWordsWithoutOnset = {"ooze"};
// The last four entries of the list, in exactly this order; they belong to no family run.
constexpr std::array<std::string_view, 4> kClosingWords = {"pes", "sol", "groat", "taze"};

// The order of the families: the rimes as the inventories list them, each at one
// place, with the "oll" family at the first place of "ool" and the two families
// whose rime is in no inventory after "ute" and "aff".
std::vector<std::string> FamilyOrder(const Inventories& inventories) {
    // Maps a rime to the family that follows it: "aunt" comes right after "ute", "aunch" right
    // after "aff".
    const std::map<std::string, std::string, std::less<>> extra_after = {{"ute", "aunt"}, {"aff", "aunch"}};
    std::vector<std::string> order;
    std::set<std::string, std::less<>> seen;
    for (const Inventory& rimes : inventories.rimes) {
        for (const std::string& rime : rimes) {
            // A rime met again adds nothing, since its family already has a place. The exception
            // is "ool": its first occurrence was entered as "oll", so the repeat is where the real
            // "ool" family goes.
            if (!seen.insert(rime).second) {
                if (rime == "ool") {
                    order.push_back(rime);
                }
                continue;
            }
            order.push_back(rime == "ool" ? "oll" : rime);
            if (auto extra = extra_after.find(rime); extra != extra_after.end()) {
                order.push_back(extra->second);
            }
        }
    }
    return order;
}

class WordListDataTest : public ::testing::Test {
protected:
    // True when the word is an onset of any inventory followed by the rime.
    bool InFamily(std::string_view word, std::string_view rime) const {
        // Such a word equals its rime, so the length test below would turn it away. Returning here
        // also keeps it out of any other family: "ooze" belongs to "ooze" alone.
        if (std::find(kWordsWithoutOnset.begin(), kWordsWithoutOnset.end(), word) != kWordsWithoutOnset.end()) {
            return word == rime;
        }
        // The strict length test demands a non-empty onset and keeps the subtraction from
        // wrapping. For "bay" and "ay" the first 3 - 2 = 1 letters, "b", are looked up among the
        // onsets.
        return word.size() > rime.size() && word.ends_with(rime) &&
               onsets_.count(word.substr(0, word.size() - rime.size())) == 1;
    }

    // The head ends where the first family, "ay", begins.
    std::size_t FamiliesBegin() const {
        // With no "ay" word the search ends at entries_.end(), and the result is the size of the
        // list.
        auto first = std::find_if(entries_.begin(), entries_.end(),
                                  [this](const std::string& word) { return InFamily(word, order_.front()); });
        return static_cast<std::size_t>(first - entries_.begin());
    }

    // The min keeps the unsigned subtraction from wrapping on a list shorter than the closing
    // words; the result is then 0.
    std::size_t FamiliesEnd() const { return entries_.size() - std::min(entries_.size(), kClosingWords.size()); }

    // Members are initialised in the order they are declared, and both order_ and onsets_ read
    // inventories_. Moving either above it would make them read an object not yet built.
    const std::vector<std::string> entries_ = ParseWordListText(WordListText());
    const Inventories inventories_ = Inventories::Standard();
    const std::vector<std::string> order_ = FamilyOrder(inventories_);
    const std::set<std::string, std::less<>> onsets_ = [this] {
        std::set<std::string, std::less<>> all;
        for (const Inventory& onsets : inventories_.onsets) {
            all.insert(onsets.begin(), onsets.end());
        }
        return all;
    }();
};

TEST_F(WordListDataTest, EveryEntryIsTwoToEightLowerCaseLetters) {
    // Bad words are gathered rather than asserted one by one, so a failure shows them all at once.
    std::vector<std::string> malformed;
    for (const std::string& word : entries_) {
        bool letters = std::all_of(word.begin(), word.end(), [](char c) { return c >= 'a' && c <= 'z'; });
        if (!letters || word.size() < 2 || word.size() > 8) {
            malformed.push_back(word);
        }
    }
    EXPECT_THAT(malformed, IsEmpty());
    // WordSet drops repeats, so this counts distinct words; entries_ may be longer, as a head word
    // can stand again in its family.
    std::size_t distinct = WordSet(entries_).size();
    EXPECT_GE(distinct, 3300u);
    EXPECT_LE(distinct, 3600u);
}

TEST_F(WordListDataTest, HoldsTheWordsTheGameNames) {
    const WordSet words(entries_);
    const std::string title_onset(kTitleOnset);
    for (const std::string& word : {title_onset + std::string(kTitleRime1), title_onset + std::string(kTitleRime2),
                                    std::string("spell"), std::string("spin"), std::string("laugh"),
                                    std::string("tough"), std::string("schmaltz"), std::string("bay")}) {
        EXPECT_TRUE(words.Contains(word)) << word;
    }
}

TEST_F(WordListDataTest, FamiliesFollowTheRimeOrderBetweenHeadAndClosingWords) {
    // The comparison below reads four entries from FamiliesEnd() on, which exist only if the list
    // is at least that long.
    ASSERT_GE(entries_.size(), kClosingWords.size());
    EXPECT_TRUE(std::equal(kClosingWords.begin(), kClosingWords.end(), entries_.begin() + static_cast<std::ptrdiff_t>(FamiliesEnd())));

    std::vector<std::string> out_of_place;
    std::size_t family = 0;
    for (std::size_t i = FamiliesBegin(); i < FamiliesEnd(); ++i) {
        // The search starts at the current family and only moves forward, so a word that fits only
        // an earlier family runs off the end of order_ and is reported. Families may be skipped
        // without complaint. After a misplaced word family stays put, so the following words are
        // still judged from the last good place.
        std::size_t found = family;
        while (found < order_.size() && !InFamily(entries_[i], order_[found])) {
            ++found;
        }
        if (found == order_.size()) {
            out_of_place.push_back(entries_[i] + " after family " + order_[family]);
        } else {
            family = found;
        }
    }
    EXPECT_THAT(out_of_place, IsEmpty());
}

TEST_F(WordListDataTest, OnlyHeadWordsStandTwice) {
    const std::size_t begin = FamiliesBegin();
    ASSERT_GT(begin, 0u) << "the list opens without a head";
    const std::set<std::string, std::less<>> head(entries_.begin(), entries_.begin() + static_cast<std::ptrdiff_t>(begin));
    // A multiset keeps repeats, which count() then finds. It covers the closing words too, so none
    // of them may also stand in a family.
    std::multiset<std::string, std::less<>> rest(entries_.begin() + static_cast<std::ptrdiff_t>(begin), entries_.end());
    std::vector<std::string> repeated;
    // upper_bound jumps past all copies of a word, so a repeated word is reported once.
    for (auto it = rest.begin(); it != rest.end(); it = rest.upper_bound(*it)) {
        if (rest.count(*it) > 1) {
            repeated.push_back(*it);
        }
    }
    EXPECT_THAT(repeated, IsEmpty());
    // The set drops repeats, so its size equals the number of head entries only if they all
    // differ.
    EXPECT_EQ(head.size(), begin) << "a word stands twice in the head";
}

TEST_F(WordListDataTest, AyFamilyHoldsItsThirtySixWords) {
    std::vector<std::string> family;
    // Takes the unbroken run of "ay" words and stops at the first other word, so a stray entry in
    // the middle cuts the run short and fails the comparison.
    for (std::size_t i = FamiliesBegin(); i < entries_.size() && InFamily(entries_[i], "ay"); ++i) {
        family.push_back(entries_[i]);
    }
    const std::vector<std::string> expected = {
        "bay",  "blay",  "bray",  "cay",   "clay", "cray",  "day",   "dray",  "fay",  "flay", "fray",  "gay",
        "gray", "hay",   "jay",   "kay",   "lay",  "may",   "nay",   "pay",   "play", "pray", "quay",  "ray",
        "say",  "scray", "shay",  "slay",  "spay", "splay", "spray", "stay",  "stray", "sway", "tray", "way"};
    EXPECT_EQ(family, expected);
}

TEST_F(WordListDataTest, TextCarriesTheSourceNoticeInComments) {
    std::string_view text = WordListText();
    std::vector<std::string_view> comments;
    while (!text.empty()) {
        std::string_view line = text.substr(0, text.find('\n'));
        // The extra 1 removes the newline, and lets an empty line advance the loop. A last line
        // without a newline has nothing more to remove: with "ab" left, min(2, 3) removes 2.
        text.remove_prefix(std::min(text.size(), line.size() + 1));
        if (line.starts_with('#')) {
            comments.push_back(line);
        }
    }
    // A part has to lie within a single comment line; text wrapped across two lines is not found.
    auto has = [&comments](std::string_view part) {
        return std::any_of(comments.begin(), comments.end(),
                           [part](std::string_view line) { return line.find(part) != std::string_view::npos; });
    };
    EXPECT_TRUE(has("Copyright 2000-2018 by Kevin Atkinson"));
    EXPECT_TRUE(has("Permission to use, copy, modify, distribute and sell these word"));
    EXPECT_TRUE(has("words-COPYRIGHT.txt"));
}

}  // namespace
}  // namespace spellspin::board
