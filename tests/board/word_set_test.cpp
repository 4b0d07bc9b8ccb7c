// The word set answers exactly as a plain scan of its entries would.
#include "board/word_set.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "board/words_data.h"

namespace spellspin::board {
namespace {

// The reference answer: whole strings are compared byte by byte, so case and length count.
bool ScanHolds(const std::vector<std::string>& entries, const std::string& word) {
    return std::find(entries.begin(), entries.end(), word) != entries.end();
}

// Words a player or the hint search might try that are one letter off a real one.
std::vector<std::string> NearMisses(const std::string& word) {
    // The word must not be empty, since substr(1) would throw and back() would be undefined.
    // "bell" gives "bells", "belle", "sbell", "bel" and "ell", then "belm" and "Bell" from the
    // steps below.
    std::vector<std::string> misses = {word + "s", word + "e", "s" + word, word.substr(0, word.size() - 1),
                                       word.substr(1)};
    std::string shifted = word;
    // 'z' wraps round to 'a' so that the probe still ends in a letter.
    shifted.back() = shifted.back() == 'z' ? 'a' : static_cast<char>(shifted.back() + 1);
    misses.push_back(shifted);
    std::string upper = word;
    // The arithmetic presumes a lower-case first letter: 'b' becomes 'B'.
    upper.front() = static_cast<char>(upper.front() - 'a' + 'A');
    misses.push_back(upper);
    return misses;
}

TEST(WordSetTest, EmbeddedSetAnswersLikeTheSortedList) {
    const std::vector<std::string> entries = ParseWordListText(WordListText());
    const WordSet& words = EmbeddedWordSet();
    ASSERT_FALSE(entries.empty());
    // The plain answer to compare with: a sorted copy of the list, searched.
    std::vector<std::string> sorted = entries;
    std::sort(sorted.begin(), sorted.end());
    std::size_t misses = 0;
    for (const std::string& word : entries) {
        ASSERT_TRUE(words.Contains(word)) << word;
        for (const std::string& probe : NearMisses(word)) {
            // A near miss may itself be a word, so the expected answer is looked up instead of
            // taken as false. Binary search needs the sorted copy and keeps seven probes per entry
            // cheap.
            const bool listed = std::binary_search(sorted.begin(), sorted.end(), probe);
            misses += listed ? 0 : 1;
            ASSERT_EQ(words.Contains(probe), listed) << "\"" << probe << "\" near \"" << word << "\"";
        }
    }
    EXPECT_GT(misses, entries.size()) << "the near misses should be mostly non-words";
    // Comparing addresses shows that both calls return the same object, not merely equal sets.
    EXPECT_EQ(&words, &EmbeddedWordSet()) << "built once and shared";
}

struct SetCase {
    // Becomes the suffix of the test's name, so it has to be unique and made of letters and
    // digits.
    const char* name;
    std::vector<std::string> entries;
    std::vector<std::string> probes;
};

class WordSetCaseTest : public ::testing::TestWithParam<SetCase> {};

TEST_P(WordSetCaseTest, AnswersLikeAScan) {
    const SetCase& c = GetParam();
    const WordSet words(c.entries);
    std::vector<std::string> distinct = c.entries;
    std::sort(distinct.begin(), distinct.end());
    // unique only removes neighbours that are equal, so the sort has to come first: "bell",
    // "bell", "sell", "bell" comes down to two words.
    distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
    EXPECT_EQ(words.size(), distinct.size());
    for (const std::string& probe : c.probes) {
        EXPECT_EQ(words.Contains(probe), ScanHolds(c.entries, probe)) << "\"" << probe << "\"";
    }
}

std::vector<std::string> ManyWords() {
    std::vector<std::string> many;
    for (char a = 'a'; a <= 'z'; ++a) {
        for (char b = 'a'; b <= 'z'; ++b) {
            // The braces make a string of the two letters; parentheses would select the
            // count-and-character constructor. The loops give 26 * 26 = 676 words.
            many.push_back(std::string{a, b});
        }
    }
    return many;
}

// The long entries share their first eight letters, so a set that compared only those would mix
// them up; the probe ending in "r" differs from an entry only in its 17th letter. Strings with a
// zero byte are given an explicit length, because a plain literal would end at that byte and leave
// just "a".
INSTANTIATE_TEST_SUITE_P(
    Sets, WordSetCaseTest,
    ::testing::Values(
        SetCase{"Empty", {}, {"", "a", "bell"}},
        SetCase{"EmptyWordIsAnEntryLikeAnyOther", {"", "bell"}, {"", "bell", "bel", "b"}},
        SetCase{"RepeatsCollapse", {"bell", "bell", "sell", "bell"}, {"bell", "sell", "well", "bells"}},
        SetCase{"CaseCounts", {"Bell", "sell"}, {"bell", "Bell", "Sell", "sell", "SELL"}},
        SetCase{"LongerThanEightLetters",
                {"abcdefgh", "abcdefghi", "abcdefghijklmnopq"},
                {"abcdefgh", "abcdefghi", "abcdefghij", "abcdefghijklmnopq", "abcdefghijklmnopr", "abcdefg"}},
        SetCase{"BytesPastTheLetters", {std::string("a\0b", 3), "a"}, {"a", std::string("a\0b", 3), std::string("a\0", 2)}},
        SetCase{"EveryTwoLetterWord", ManyWords(), {"aa", "zz", "mq", "a", "aaa", "zza", "Aa"}}),
    [](const ::testing::TestParamInfo<SetCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace spellspin::board
