/*
 * Recognises SVG text whose tags describe one rectangle of one colour over the whole picture, and
 * fills a surface with such a colour. FlatColour reads the tags in order, with the position `at`
 * carried from one NextSvgTag call to the next: svg, perhaps an empty defs, rect, then the closing
 * svg. It gives up at the first thing that does not fit, which costs only time, as ArtCache then
 * loads or rasterises the art instead. A test loosened here would change what is drawn.
 */
#include "platform/backends/sdl/flat_art.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/backends/sdl/svg_tag.h"

namespace spellspin::platform::sdl {

namespace {

// Every attribute of the tag is one of `allowed`.
bool OnlyAttributes(const SvgTag& tag, std::initializer_list<std::string_view> allowed) {
    std::string_view rest = tag.attributes;
    while (true) {
        // The slash is skipped like a blank, so the end of a self-closing tag reads as the end of
        // the list.
        const std::size_t begin = rest.find_first_not_of(" \t\r\n/");
        if (begin == std::string_view::npos) {
            return true;
        }
        const std::size_t equals = rest.find('=', begin);
        if (equals == std::string_view::npos) {
            return false;
        }
        const std::string_view name = rest.substr(begin, equals - begin);
        bool known = false;
        for (std::string_view a : allowed) {
            known = known || a == name;
        }
        const std::size_t open = rest.find('"', equals);
        const std::size_t close = open == std::string_view::npos ? open : rest.find('"', open + 1);
        // For ` x="0" rx="4"/` the first turn accepts x and the second refuses rx, whose rounded
        // corners a plain fill would lose. A value without its closing double quote is refused
        // too.
        if (!known || close == std::string_view::npos) {
            return false;
        }
        rest = rest.substr(close + 1);
    }
}

// Meant for two digits, as more would not fit the byte: "1f" gives 1 * 16 + 15 = 31.
std::optional<uint8_t> HexByte(std::string_view two) {
    int value = 0;
    for (char c : two) {
        const int digit = std::isdigit(static_cast<unsigned char>(c)) ? c - '0'
                          : (c >= 'a' && c <= 'f')                   ? c - 'a' + 10
                          : (c >= 'A' && c <= 'F')                   ? c - 'A' + 10
                                                                     : -1;
        if (digit < 0) {
            return std::nullopt;
        }
        value = value * 16 + digit;
    }
    return static_cast<uint8_t>(value);
}

// An absent value counts as zero, which is SVG's default for a rectangle's x and y.
bool IsZero(const std::optional<std::string_view>& value) { return !value || *value == "0"; }

}  // namespace

std::optional<SDL_Color> FlatColour(std::string_view svg) {
    std::size_t at = 0;
    const auto root = NextSvgTag(svg, at);
    // Stretched to any shape only when its aspect is not kept.
    if (!root || root->name != "svg" || SvgAttribute(*root, "preserveAspectRatio") != "none") {
        return std::nullopt;
    }
    const auto width = SvgAttribute(*root, "width");
    const auto height = SvgAttribute(*root, "height");
    const auto viewBox = SvgAttribute(*root, "viewBox");
    // The comparison is of text, not numbers: width "200" and height "100" need exactly "0 0 200
    // 100", and an equal "0 0 200.0 100" is refused.
    if (!width || !height || viewBox != "0 0 " + std::string(*width) + " " + std::string(*height)) {
        return std::nullopt;
    }
    auto tag = NextSvgTag(svg, at);
    if (tag && tag->name == "defs") {
        const auto close = NextSvgTag(svg, at);
        if (!close || close->name != "/defs") {
            return std::nullopt;
        }
        tag = NextSvgTag(svg, at);
    }
    // The rectangle must close itself, so it has no children that could change its look. Its size
    // must repeat the root's text, and an attribute outside the list, such as an opacity, rules it
    // out.
    if (!tag || tag->name != "rect" || !tag->attributes.ends_with("/") ||
        !OnlyAttributes(*tag, {"x", "y", "width", "height", "fill"}) || !IsZero(SvgAttribute(*tag, "x")) ||
        !IsZero(SvgAttribute(*tag, "y")) || SvgAttribute(*tag, "width") != width || SvgAttribute(*tag, "height") != height) {
        return std::nullopt;
    }
    const auto fill = SvgAttribute(*tag, "fill");
    const auto end = NextSvgTag(svg, at);
    // Only the #rrggbb form is taken; "#fff" and colour names go to the rasteriser. After the
    // closing svg tag nothing but blanks may follow.
    if (!fill || fill->size() != 7 || (*fill)[0] != '#' || !end || end->name != "/svg" ||
        svg.find_first_not_of(" \t\r\n", at) != std::string_view::npos) {
        return std::nullopt;
    }
    const auto r = HexByte(fill->substr(1, 2));
    const auto g = HexByte(fill->substr(3, 2));
    const auto b = HexByte(fill->substr(5, 2));
    if (!r || !g || !b) {
        return std::nullopt;
    }
    return SDL_Color{*r, *g, *b, 255};
}

SurfacePtr FlatSurface(SDL_Color colour, int width, int height) {
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ABGR8888));
    if (!surface) {
        return surface;
    }
    const Uint32 pixel = SDL_MapRGBA(surface->format, colour.r, colour.g, colour.b, colour.a);
    auto* rows = static_cast<Uint8*>(surface->pixels);
    for (int y = 0; y < height; ++y) {
        // Each row starts a pitch after the last, which may be more than width * 4 bytes.
        auto* row = reinterpret_cast<Uint32*>(rows + static_cast<std::ptrdiff_t>(y) * surface->pitch);
        std::fill(row, row + width, pixel);
    }
    return surface;
}

}  // namespace spellspin::platform::sdl
