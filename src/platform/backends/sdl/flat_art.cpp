#include "platform/backends/sdl/flat_art.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <string>

namespace spellspin::platform::sdl {

namespace {

// The attributes of one tag (the text between its name and its closing '>'),
// each once, in the double quotes the art generator writes.
struct Tag {
    std::string_view name;
    std::string_view attributes;
};

std::optional<std::string_view> Attribute(const Tag& tag, std::string_view name) {
    const std::string key = " " + std::string(name) + "=\"";
    const std::string padded = " " + std::string(tag.attributes);
    const std::size_t at = padded.find(key);
    if (at == std::string::npos) {
        return std::nullopt;
    }
    const std::size_t begin = at + key.size();
    const std::size_t end = padded.find('"', begin);
    if (end == std::string::npos) {
        return std::nullopt;
    }
    return tag.attributes.substr(begin - 1, end - begin);
}

// Every attribute of the tag is one of `allowed`.
bool OnlyAttributes(const Tag& tag, std::initializer_list<std::string_view> allowed) {
    std::string_view rest = tag.attributes;
    while (true) {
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
        if (!known || close == std::string_view::npos) {
            return false;
        }
        rest = rest.substr(close + 1);
    }
}

// The next tag at or after `at`, skipping blanks; `at` moves past it.
std::optional<Tag> NextTag(std::string_view svg, std::size_t& at) {
    const std::size_t begin = svg.find_first_not_of(" \t\r\n", at);
    if (begin == std::string_view::npos || svg[begin] != '<') {
        return std::nullopt;
    }
    const std::size_t end = svg.find('>', begin);
    if (end == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view inside = svg.substr(begin + 1, end - begin - 1);
    // A closing tag's name starts with its slash.
    const std::size_t nameEnd = std::min(inside.find_first_of(" \t\r\n/", 1), inside.size());
    at = end + 1;
    return Tag{inside.substr(0, nameEnd), inside.substr(nameEnd)};
}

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

bool IsZero(const std::optional<std::string_view>& value) { return !value || *value == "0"; }

}  // namespace

std::optional<SDL_Color> FlatColour(std::string_view svg) {
    std::size_t at = 0;
    const auto root = NextTag(svg, at);
    // Stretched to any shape only when its aspect is not kept.
    if (!root || root->name != "svg" || Attribute(*root, "preserveAspectRatio") != "none") {
        return std::nullopt;
    }
    const auto width = Attribute(*root, "width");
    const auto height = Attribute(*root, "height");
    const auto viewBox = Attribute(*root, "viewBox");
    if (!width || !height || viewBox != "0 0 " + std::string(*width) + " " + std::string(*height)) {
        return std::nullopt;
    }
    auto tag = NextTag(svg, at);
    if (tag && tag->name == "defs") {
        const auto close = NextTag(svg, at);
        if (!close || close->name != "/defs") {
            return std::nullopt;
        }
        tag = NextTag(svg, at);
    }
    if (!tag || tag->name != "rect" || !tag->attributes.ends_with("/") ||
        !OnlyAttributes(*tag, {"x", "y", "width", "height", "fill"}) || !IsZero(Attribute(*tag, "x")) ||
        !IsZero(Attribute(*tag, "y")) || Attribute(*tag, "width") != width || Attribute(*tag, "height") != height) {
        return std::nullopt;
    }
    const auto fill = Attribute(*tag, "fill");
    const auto end = NextTag(svg, at);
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
        auto* row = reinterpret_cast<Uint32*>(rows + static_cast<std::ptrdiff_t>(y) * surface->pitch);
        std::fill(row, row + width, pixel);
    }
    return surface;
}

}  // namespace spellspin::platform::sdl
