#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace spellspin::platform::sdl {

// One tag of an SVG file as the art generator writes it: its name (a closing
// tag's starts with its slash) and the text of its attributes up to its '>',
// each attribute once, in double quotes. Both are views into the file's text.
struct SvgTag {
    std::string_view name;
    std::string_view attributes;
};

// The tag that starts at or after `at`, past blanks; `at` moves past it.
// Nothing when other text comes first or the tag is not closed.
std::optional<SvgTag> NextSvgTag(std::string_view svg, std::size_t& at);

// The root <svg> tag, wherever it starts (after an XML declaration, say).
std::optional<SvgTag> RootSvgTag(std::string_view svg);

// The value of the attribute `name`, within the file's text.
std::optional<std::string_view> SvgAttribute(const SvgTag& tag, std::string_view name);

}  // namespace spellspin::platform::sdl
