#pragma once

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
// than one top-level element is given as it stands, for the reader to judge.
struct XmlParse {
    std::vector<XmlNode> nodes;
    std::optional<std::string> error;
};

XmlParse ParseXml(std::string_view bytes);

}  // namespace spellspin::platform
