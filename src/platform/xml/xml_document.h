#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace spellspin::platform {

// A parsed XML document as the game reads it: elements with their attributes
// and children, character data (CDATA sections included) and the document
// type declaration, which the readers refuse. The desktop parses with
// pugixml, the browser with its own XML parser, behind this one shape.
struct XmlNode {
    enum class Kind { Element, Text, Doctype, Other };

    Kind kind = Kind::Other;
    std::string name;   // of an element
    std::string value;  // of text
    std::vector<std::pair<std::string, std::string>> attributes;
    std::vector<XmlNode> children;

    // The attribute's value; nothing when the element has no such attribute.
    std::optional<std::string_view> Attribute(std::string_view attribute) const {
        for (const auto& [key, v] : attributes) {
            if (key == attribute) {
                return v;
            }
        }
        return std::nullopt;
    }
};

// The top-level nodes of a document, or why it is not well-formed XML. More
// than one top-level element is given as it stands, for the reader to judge;
// a document with a type declaration may give only that, which the reader
// refuses whole.
struct XmlParse {
    std::vector<XmlNode> nodes;
    std::optional<std::string> error;
};

// What a document may hold. A theme file nests three elements deep and takes
// a few kilobytes; the bounds keep a hostile one from exhausting the stack
// (the tree is built by recursion) or the memory.
inline constexpr int kXmlDepthLimit = 64;
inline constexpr std::size_t kXmlSizeLimit = 16 * 1024 * 1024;

// Refuses a document nested deeper than the bound, and one that uses an
// entity XML does not define, as not well-formed. The reader of a file
// checks its size before it reads it.
XmlParse ParseXml(std::string_view bytes);

}  // namespace spellspin::platform
