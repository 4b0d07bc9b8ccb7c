#pragma once

#include <future>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/backends/sdl/sdl_handles.h"

namespace spellspin::platform::sdl {

// The files of the two faces, as fontconfig finds them. Throws
// std::runtime_error naming the missing font package.
struct FontFiles {
    std::string latin;
    std::string chinese;
};
FontFiles FindFontFiles();

// The game's two faces at every pixel size asked for. A text is drawn in
// runs: DejaVu Sans for what it has glyphs for, WenQuanYi Micro Hei for
// Chinese and anything else DejaVu lacks.
class FontSet {
public:
    // Throws as FindFontFiles does.
    FontSet();
    // The files as another thread finds them, waited for at the first text
    // (which throws then as FindFontFiles does).
    explicit FontSet(std::future<FontFiles> finding) : finding_(std::move(finding)) {}

    // Width in pixels of the text at a font size in pixels. Widths are kept:
    // every frame's list measures every label again, mostly the same texts.
    int Width(std::string_view utf8, int pixels);
    // Distance between two lines' baselines.
    int LineSkip(int pixels);
    // The text in a colour on a transparent surface; null for an empty text.
    SurfacePtr Render(std::string_view utf8, int pixels, SDL_Color colour);

private:
    enum class Face { Latin, Chinese };
    struct Run {
        Face face;
        std::string text;
    };

    TTF_Font& Font(Face face, int pixels);
    std::vector<Run> Runs(std::string_view utf8, int pixels);

    const std::string& FileOf(Face face);

    std::future<FontFiles> finding_;
    FontFiles files_;
    // One open font a face, set to the size asked for last: each size opened
    // on its own read the face again, 0.3 MB a size.
    struct Sized {
        FontPtr font;
        int pixels = 0;
    };
    std::map<Face, Sized> fonts_;
    // The pixel size's four bytes, then the text.
    std::unordered_map<std::string, int> widths_;
    std::string widthKey_;
};

}  // namespace spellspin::platform::sdl
