/*
 * Breaks UTF-8 text into measured lines and answers whether text fits a box. BreakLines splits at
 * each '\n' and hands every paragraph to a LineBreaker, which appends TextLine entries holding
 * byte offsets into the whole text, so that text must be kept to read them back. TextFits runs the
 * same breaking and then checks widths and height, while FitWithEllipsis shortens a single line
 * instead. All widths come from the TextMeasurer passed in.
 */
#include "platform/draw/text_measurer.h"

#include <algorithm>
#include <limits>

#include "contracts/utf8.h"

namespace spellspin::platform::draw {

// The allowance has a fixed part and a part per character, counted in characters and not bytes.
// Empty text gets none, so an empty line stays as wide as the base measurer says.
float MeasurerAgreement::Margin(std::string_view utf8) {
    const std::size_t characters = contracts::utf8::CharacterCount(utf8);
    return characters == 0 ? 0.0f : kPixels + kPerCharacter * static_cast<float>(characters);
}

float WidestMeasurer::Width(std::string_view utf8, float size) const {
    return base_.Width(utf8, size) + MeasurerAgreement::Margin(utf8);
}

namespace {

class LineBreaker {
public:
    LineBreaker(const TextMeasurer& m, std::string_view text, float size, float maxWidth, std::vector<TextLine>& out)
        : m_(m), text_(text), size_(size), maxWidth_(maxWidth), out_(out) {}

    // One paragraph (no '\n' inside) starting at `begin`. A line breaks
    // before the first character that takes it past the width. A line only
    // grows as characters join it, so the words that fit whole are passed
    // with one measure each, and only the word that does not fit is walked
    // character by character.
    void Paragraph(std::size_t begin, std::size_t end) {
        // With characters 10 wide and a limit of 30, "aa bb" reaches 40 at the first 'b', so "aa"
        // is emitted and the next line starts at that 'b'.
        std::size_t lineBegin = begin;
        std::size_t lastSpace = std::string_view::npos;
        std::size_t i = begin;
        // The word that did not fit is walked up to here.
        std::size_t walkTo = begin;
        while (i < end) {
            if (i >= walkTo && i > lineBegin) {
                const std::size_t word = WordEnd(i, end);
                // A word of one byte gains nothing from the shortcut, as the walk below measures
                // it once anyway.
                if (word > i + 1 && Width(lineBegin, word) <= maxWidth_) {
                    // The passed words' spaces must still be recorded, since a later word may
                    // break there. Going byte by byte is fine: no byte of a multi-byte UTF-8
                    // character equals a space.
                    for (; i < word; ++i) {
                        if (text_[i] == ' ') {
                            lastSpace = i;
                        }
                    }
                    continue;
                }
                walkTo = word;
            }
            // Capped so that a character cut short at the paragraph's end can't carry i past it.
            const std::size_t step = std::min(contracts::utf8::CharacterLength(text_, i), end - i);
            if (text_[i] == ' ') {
                lastSpace = i;
            }
            // A line's first character is accepted whatever its width, so each line takes at least
            // one character and the loop moves on even when maxWidth is tiny.
            if (i > lineBegin && Width(lineBegin, i + step) > maxWidth_) {
                // The space itself is dropped at the break. When the overflowing character is that
                // space, i is left one behind lineBegin and lastSpace is set to it again; the
                // second test keeps such a stale space from being used.
                if (lastSpace != std::string_view::npos && lastSpace > lineBegin) {
                    Emit(lineBegin, lastSpace);
                    lineBegin = lastSpace + 1;
                } else {
                    Emit(lineBegin, i);
                    lineBegin = i;
                }
                lastSpace = std::string_view::npos;
                // i stays put: the character that did not fit is measured again against the new
                // line.
                continue;
            }
            i += step;
        }
        Emit(lineBegin, end);
    }

    void Whole(std::size_t begin, std::size_t end) { Emit(begin, end); }

private:
    // Past the next word from `at` (its leading spaces with it), or `end`.
    std::size_t WordEnd(std::size_t at, std::size_t end) const {
        while (at < end && text_[at] == ' ') {
            ++at;
        }
        const std::size_t space = text_.substr(0, end).find(' ', at);
        return space == std::string_view::npos ? end : space;
    }
    float Width(std::size_t begin, std::size_t end) const { return m_.Width(text_.substr(begin, end - begin), size_); }
    void Emit(std::size_t begin, std::size_t end) { out_.push_back({begin, end - begin, Width(begin, end)}); }

    const TextMeasurer& m_;
    std::string_view text_;
    float size_;
    float maxWidth_;
    std::vector<TextLine>& out_;
};

}  // namespace

// Appends to `out` without clearing it, and adds at least one line: empty text gives one empty
// line, and "ab\n" gives "ab" and an empty one.
void BreakLines(const TextMeasurer& measurer, std::string_view text, float size, float maxWidth, bool wrap,
                std::vector<TextLine>& out) {
    LineBreaker breaker(measurer, text, size, maxWidth, out);
    std::size_t begin = 0;
    while (true) {
        const std::size_t newline = text.find('\n', begin);
        const std::size_t end = newline == std::string_view::npos ? text.size() : newline;
        if (wrap) {
            breaker.Paragraph(begin, end);
        } else {
            breaker.Whole(begin, end);
        }
        if (newline == std::string_view::npos) {
            return;
        }
        begin = newline + 1;
    }
}

// Each line after the first adds a full skip, the first only its ink: three lines at size 10 take
// 2 * 11.64 + 10 = 33.28.
float TextBlockHeight(std::size_t lines, float size) {
    constexpr float kLineSkipEm = 1.164f;
    constexpr float kInkEm = 1.0f;
    return lines == 0 ? 0.0f : (static_cast<float>(lines) - 1.0f) * kLineSkipEm * size + kInkEm * size;
}

bool TextFits(const TextMeasurer& measurer, std::string_view text, float size, bool wrap, float width, float height) {
    std::vector<TextLine> lines;
    BreakLines(measurer, text, size, wrap ? width : std::numeric_limits<float>::infinity(), wrap, lines);
    for (const TextLine& line : lines) {
        if (line.width > width) {
            return false;
        }
    }
    return TextBlockHeight(lines.size(), size) <= height;
}

// Tries ever longer prefixes, each measured together with the ellipsis, and keeps the last that
// fits. If not even one character fits, the result is the ellipsis alone.
std::string FitWithEllipsis(const TextMeasurer& measurer, std::string_view text, float size, float maxWidth) {
    if (measurer.Width(text, size) <= maxWidth) {
        return std::string(text);
    }
    constexpr std::string_view kEllipsis = "\u2026";
    std::size_t fits = 0;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t next = i + contracts::utf8::CharacterLength(text, i);
        if (measurer.Width(std::string(text.substr(0, next)) + std::string(kEllipsis), size) > maxWidth) {
            break;
        }
        fits = next;
        i = next;
    }
    // No space left before the ellipsis is cut off with the text.
    std::string_view kept = text.substr(0, fits);
    while (!kept.empty() && kept.back() == ' ') {
        kept.remove_suffix(1);
    }
    return std::string(kept) + std::string(kEllipsis);
}

}  // namespace spellspin::platform::draw
