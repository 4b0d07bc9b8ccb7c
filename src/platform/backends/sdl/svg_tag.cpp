/*
 * Reads tags and attributes out of SVG text by plain searching, without building a tree. A caller
 * steps through the text with one position that NextSvgTag advances, and looks up values in the
 * tag it gets back.
 */
#include "platform/backends/sdl/svg_tag.h"

#include <algorithm>
#include <string>

namespace spellspin::platform::sdl {

std::optional<SvgTag> NextSvgTag(std::string_view svg, std::size_t& at) {
    const std::size_t begin = svg.find_first_not_of(" \t\r\n", at);
    if (begin == std::string_view::npos || svg[begin] != '<') {
        // The position is left where it was on failure, so the caller can still see what stands
        // there.
        return std::nullopt;
    }
    const std::size_t end = svg.find('>', begin);
    if (end == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view inside = svg.substr(begin + 1, end - begin - 1);
    // The search starts at 1 so that a closing tag keeps its slash: "/g" is the whole name. With
    // no blank or slash after the name, npos is cut to the full length.
    const std::size_t nameEnd = std::min(inside.find_first_of(" \t\r\n/", 1), inside.size());
    at = end + 1;
    return SvgTag{inside.substr(0, nameEnd), inside.substr(nameEnd)};
}

std::optional<SvgTag> RootSvgTag(std::string_view svg) {
    std::size_t at = svg.find("<svg");
    return at == std::string_view::npos ? std::nullopt : NextSvgTag(svg, at);
}

std::optional<std::string_view> SvgAttribute(const SvgTag& tag, std::string_view name) {
    const std::string key = " " + std::string(name) + "=\"";
    // The blank in front lets the first attribute match too, while the key's own blank keeps
    // "width" from matching inside "stroke-width".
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
    // The result must view the file's text, not the local copy, whose positions are one higher
    // because of the added blank.
    return tag.attributes.substr(begin - 1, end - begin);
}

}  // namespace spellspin::platform::sdl
