#include <pugixml.hpp>

#include "platform/xml/xml_document.h"

namespace spellspin::platform {

namespace {

XmlNode Convert(const pugi::xml_node& node) {
    XmlNode out;
    switch (node.type()) {
        case pugi::node_element:
            out.kind = XmlNode::Kind::Element;
            out.name = node.name();
            for (const pugi::xml_attribute& a : node.attributes()) {
                out.attributes.emplace_back(a.name(), a.value());
            }
            for (const pugi::xml_node& child : node.children()) {
                out.children.push_back(Convert(child));
            }
            break;
        case pugi::node_pcdata:
        case pugi::node_cdata:
            out.kind = XmlNode::Kind::Text;
            out.value = node.value();
            break;
        case pugi::node_doctype:
            out.kind = XmlNode::Kind::Doctype;
            break;
        default:
            break;
    }
    return out;
}

}  // namespace

XmlParse ParseXml(std::string_view bytes) {
    pugi::xml_document document;
    // A fragment, so a second root or stray text reaches the reader, which
    // says what is wrong instead of the parser's general complaint.
    const pugi::xml_parse_result parsed = document.load_buffer(
        bytes.data(), bytes.size(), pugi::parse_default | pugi::parse_doctype | pugi::parse_fragment,
        pugi::encoding_auto);
    XmlParse out;
    if (!parsed) {
        out.error = std::string(parsed.description()) + " at byte " + std::to_string(parsed.offset);
        return out;
    }
    for (const pugi::xml_node& node : document.children()) {
        out.nodes.push_back(Convert(node));
    }
    return out;
}

}  // namespace spellspin::platform
