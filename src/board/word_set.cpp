/*
 * Builds and queries the hash table behind word lookups. The constructor appends each new word's
 * letters to one buffer and records offset and length in a slot; Contains repeats the same probe
 * walk from Home, so both must step alike. EmbeddedWordSet feeds the parsed word list through it
 * once.
 */
#include "board/word_set.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <stdexcept>

#include "board/words_data.h"

namespace spellspin::board {

namespace {

// Eight letters at a time, multiplied through a 64-bit odd constant: the
// game's words are two to eight letters, so most take one step.
uint64_t HashWord(std::string_view word) {
    constexpr uint64_t kMul = 0x9E3779B97F4A7C15ull;
    const char* p = word.data();
    std::size_t n = word.size();
    // Seeding with the length keeps a word apart from the same word followed by zero bytes, which
    // would give an equal tail.
    uint64_t h = n * kMul;
    for (; n >= 8; p += 8, n -= 8) {
        uint64_t chunk = 0;
        std::memcpy(&chunk, p, 8);
        h = (h ^ chunk) * kMul;
        h ^= h >> 29;
    }
    uint64_t tail = 0;
    for (std::size_t i = 0; i < n; ++i) {
        // The first letter lands in the lowest byte: "cat" gives 0x746163. The unsigned cast stops
        // a byte above 0x7F from sign-extending over the others.
        tail |= static_cast<uint64_t>(static_cast<unsigned char>(p[i])) << (8 * i);
    }
    h = (h ^ tail) * kMul;
    // Home keeps only the low bits, so the high half is folded into them.
    return h ^ (h >> 32);
}

}  // namespace

// Sized from the entries before duplicates collapse: 3 entries get 16 slots, 100 get 256.
WordSet::WordSet(const std::vector<std::string>& entries)
    : slots_(std::bit_ceil(std::max<std::size_t>(16, 2 * entries.size()))) {
    for (const std::string& word : entries) {
        std::size_t i = Home(word);
        while (slots_[i].offset != kEmpty && !Holds(slots_[i], word)) {
            // The mask wraps the walk from the last slot to slot 0.
            i = (i + 1) & (slots_.size() - 1);
        }
        if (slots_[i].offset != kEmpty) {
            continue;
        }
        // Keeps every offset below kEmpty, which marks a free slot.
        if (letters_.size() + word.size() >= kEmpty) {
            throw std::length_error("word set: more than 4 GiB of letters");
        }
        // The offset is the buffer's length before the word is appended, so the slot is filled
        // first.
        slots_[i] = Slot{static_cast<uint32_t>(letters_.size()), static_cast<uint32_t>(word.size())};
        letters_ += word;
        ++count_;
    }
}

std::size_t WordSet::Home(std::string_view word) const {
    return static_cast<std::size_t>(HashWord(word)) & (slots_.size() - 1);
}

bool WordSet::Holds(const Slot& slot, std::string_view word) const {
    return slot.length == word.size() &&
           (word.empty() || std::memcmp(letters_.data() + slot.offset, word.data(), word.size()) == 0);
}

bool WordSet::Contains(std::string_view word) const {
    // A default-constructed set has no slots to probe.
    if (slots_.empty()) {
        return false;
    }
    // At most half the slots are taken, so every probe run ends at an empty one.
    for (std::size_t i = Home(word);; i = (i + 1) & (slots_.size() - 1)) {
        const Slot& slot = slots_[i];
        if (slot.offset == kEmpty) {
            return false;
        }
        if (Holds(slot, word)) {
            return true;
        }
    }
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
        // Tested after the carriage return is dropped, so a line holding only that counts as
        // blank.
        if (line.empty() || line.front() == '#') {
            continue;
        }
        entries.emplace_back(line);
    }
    return entries;
}

const WordSet& EmbeddedWordSet() {
    static const WordSet words(ParseWordListText(WordListText()));
    return words;
}

}  // namespace spellspin::board
