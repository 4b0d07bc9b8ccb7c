#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace spellspin::platform::draw {

// How wide a text is at a font size, in canvas pixels. Labels are laid out
// through this, so a layout is the same with or without a window: the
// headless backend gives every character a fixed advance, a window measures
// with its real font.
class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;
    virtual float Width(std::string_view utf8, float size) const = 0;
};

// How wide the window (SDL2_ttf, which rounds each glyph's advance to a
// whole pixel) and the browser (canvas measureText) draw a line against its
// headless width, at the pixel size it is drawn: never wider by more than
// half a pixel a character and one pixel. A line that fits with this margin
// measured headless fits in both. The window is no narrower by more than the
// same margin; the browser kerns ("AV"), and comes out up to a tenth narrower.
struct MeasurerAgreement {
    static constexpr float kPerCharacter = 0.5f;
    static constexpr float kPixels = 1.0f;
    static float Margin(std::string_view utf8);
};

// Another measurer's widths widened by MeasurerAgreement's margin: the
// widest a text can come out on any backend.
class WidestMeasurer final : public TextMeasurer {
public:
    explicit WidestMeasurer(const TextMeasurer& base) : base_(base) {}
    float Width(std::string_view utf8, float size) const override;

private:
    const TextMeasurer& base_;
};

// One line of a label: bytes [begin, begin + length) of its text.
struct TextLine {
    std::size_t begin = 0;
    std::size_t length = 0;
    float width = 0.0f;
    bool operator==(const TextLine&) const = default;
};

// Splits a text at its line breaks and, when wrapping, between words so that
// each line fits maxWidth. A word wider than the line is broken between
// characters; so is text without spaces (Chinese has none). Appends to `out`.
void BreakLines(const TextMeasurer& measurer, std::string_view text, float size, float maxWidth, bool wrap,
                std::vector<TextLine>& out);

// How tall a block of `lines` lines stands at a font size: the lines one
// line skip (the faces' ascent and descent) apart, the last one its ink.
float TextBlockHeight(std::size_t lines, float size);

// Whether a label's text, broken into lines as its wrap rule breaks it,
// fits a box of that width and height.
bool TextFits(const TextMeasurer& measurer, std::string_view text, float size, bool wrap, float width, float height);

// The text as it fits one line of maxWidth: whole when it fits, else cut
// between characters and ended with an ellipsis, the whole within maxWidth
// (or the ellipsis alone, when not even it fits). A cell of a table shows a
// long name this way rather than over its neighbours.
std::string FitWithEllipsis(const TextMeasurer& measurer, std::string_view text, float size, float maxWidth);

}  // namespace spellspin::platform::draw
