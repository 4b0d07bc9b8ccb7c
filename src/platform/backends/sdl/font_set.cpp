/*
 * Measures and draws text that may mix Latin and Chinese. Runs cuts a text into stretches of one
 * face, and both Width and Render build on it, so layout and picture follow the same split. Font
 * keeps one open font for each face and resizes it in place, so a reference it returned earlier
 * changes size with a later call for that face.
 */
#include "platform/backends/sdl/font_set.h"

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

#include "contracts/utf8.h"
#include "platform/backends/sdl/font_finder.h"
#include "platform/draw/text_measurer.h"

namespace spellspin::platform::sdl {

namespace {

// From here on are the CJK blocks: DejaVu has a few of their symbols, but a
// Chinese text reads better in one face.
constexpr char32_t kFirstCjk = 0x2E80;
constexpr int kMinPixels = 1;
constexpr int kMaxPixels = 2048;
// Texts a screen shows at once number in the hundreds; the kept widths start
// over past this, so texts that change every second (a clock, a score) never
// pile up.
constexpr std::size_t kKeptWidths = 4096;

}  // namespace

FontFiles FindFontFiles() { return {FindFontFile(LatinFamily()), FindFontFile(ChineseFamily())}; }

FontSet::FontSet() : files_(FindFontFiles()) {}

const std::string& FontSet::FileOf(Face face) {
    // A result waiting in finding_ replaces files_ before a path is read, so paths are to be taken
    // through here and not from files_ directly.
    if (finding_.valid()) {
        files_ = finding_.get();
    }
    return face == Face::Latin ? files_.latin : files_.chinese;
}

TTF_Font& FontSet::Font(Face face, int pixels) {
    // The clamped size is the one remembered, so a request for 0 is compared as 1 and does not
    // resize the font each time.
    pixels = std::clamp(pixels, kMinPixels, kMaxPixels);
    Sized& slot = fonts_[face];
    if (!slot.font) {
        const std::string& file = FileOf(face);
        slot.font.reset(TTF_OpenFont(file.c_str(), pixels));
        if (!slot.font) {
            throw std::runtime_error("cannot open the font file " + file + ": " + TTF_GetError());
        }
        slot.pixels = pixels;
    } else if (slot.pixels != pixels) {
        if (TTF_SetFontSize(slot.font.get(), pixels) != 0) {
            throw std::runtime_error("cannot size the font " + FileOf(face) + ": " + TTF_GetError());
        }
        slot.pixels = pixels;
    }
    return *slot.font;
}

std::vector<FontSet::Run> FontSet::Runs(std::string_view utf8, int pixels) {
    TTF_Font& latin = Font(Face::Latin, pixels);
    std::vector<Run> runs;
    for (std::size_t i = 0; i < utf8.size();) {
        const std::size_t begin = i;
        const auto [cp, length] = contracts::utf8::DecodeAt(utf8, i);
        i += length;
        // Latin is taken only below the CJK blocks and when that face has the glyph; everything
        // else goes to Chinese, even if that face lacks it too. "A中B" gives three runs: Latin,
        // Chinese, Latin.
        const Face face = cp < kFirstCjk && TTF_GlyphIsProvided32(&latin, cp) ? Face::Latin : Face::Chinese;
        if (runs.empty() || runs.back().face != face) {
            runs.push_back({face, {}});
        }
        runs.back().text.append(utf8.substr(begin, i - begin));
    }
    return runs;
}

int FontSet::Width(std::string_view utf8, int pixels) {
    // The size goes in front as a fixed number of raw bytes, so size and text cannot run together:
    // 1 with "23" and 12 with "3" stay different keys.
    widthKey_.assign(reinterpret_cast<const char*>(&pixels), sizeof pixels).append(utf8);
    if (const auto it = widths_.find(widthKey_); it != widths_.end()) {
        return it->second;
    }
    if (widths_.size() >= kKeptWidths) {
        widths_.clear();
    }
    int total = 0;
    for (const Run& run : Runs(utf8, pixels)) {
        // The width starts at zero, so a run that cannot be measured adds nothing.
        int w = 0;
        int h = 0;
        TTF_SizeUTF8(&Font(run.face, pixels), run.text.c_str(), &w, &h);
        total += w;
    }
    widths_.emplace(widthKey_, total);
    return total;
}

// Taken from the Latin face alone, so line spacing does not depend on whether a text has Chinese
// in it.
int FontSet::LineSkip(int pixels) { return TTF_FontLineSkip(&Font(Face::Latin, pixels)); }

SurfacePtr FontSet::Render(std::string_view utf8, int pixels, SDL_Color colour) {
    std::vector<std::pair<TTF_Font*, SurfacePtr>> pieces;
    int width = 0;
    int ascent = 0;
    int descent = 0;
    for (const Run& run : Runs(utf8, pixels)) {
        TTF_Font& font = Font(run.face, pixels);
        SurfacePtr piece(TTF_RenderUTF8_Blended(&font, run.text.c_str(), colour));
        // A run that cannot be rendered is left out and the others are still drawn.
        if (!piece) {
            continue;
        }
        width += piece->w;
        ascent = std::max(ascent, TTF_FontAscent(&font));
        // SDL_ttf gives the descent as a negative number, hence the sign.
        descent = std::max(descent, -TTF_FontDescent(&font));
        pieces.emplace_back(&font, std::move(piece));
    }
    if (pieces.empty() || width == 0) {
        return nullptr;
    }
    if (pieces.size() == 1) {
        return std::move(pieces.front().second);
    }
    // The runs stand on one baseline.
    SurfacePtr line(SDL_CreateRGBSurfaceWithFormat(0, width, ascent + descent, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!line) {
        return nullptr;
    }
    int x = 0;
    for (auto& [font, piece] : pieces) {
        // Without blending, the glyphs' alpha is copied as it is; blending onto the transparent
        // line would alter the stored edges.
        SDL_SetSurfaceBlendMode(piece.get(), SDL_BLENDMODE_NONE);
        // With ascents of 19 and 22 the line's ascent is 22, so the first piece starts at y 3 and
        // the second at 0, and their baselines meet.
        SDL_Rect at{x, ascent - TTF_FontAscent(font), piece->w, piece->h};
        SDL_BlitSurface(piece.get(), nullptr, line.get(), &at);
        x += piece->w;
    }
    return line;
}

}  // namespace spellspin::platform::sdl
