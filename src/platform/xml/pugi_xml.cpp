#include <pugixml.hpp>

#include <cstdint>
#include <stdexcept>
#include <string>

#include "platform/xml/xml_document.h"

namespace spellspin::platform {

namespace {

// Why a parsed tree is refused, with the byte it starts at.
struct Refused : std::runtime_error {
    Refused(const std::string& why, std::ptrdiff_t offset)
        : std::runtime_error(why + " at byte " + std::to_string(offset)) {}
};

bool IsXmlChar(uint32_t c) {
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
           (c >= 0x10000 && c <= 0x10FFFF);
}

void AppendUtf8(uint32_t c, std::string& out) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// The code point of a character reference's body ("#38", "#x26"), or
// nothing when it is not one XML allows.
std::optional<uint32_t> CharacterReference(std::string_view body) {
    const bool hex = body.size() > 1 && body[1] == 'x';
    const std::string_view digits = body.substr(hex ? 2 : 1);
    if (digits.empty() || digits.size() > 8) {
        return std::nullopt;
    }
    uint32_t c = 0;
    for (const char d : digits) {
        uint32_t value = 0;
        if (d >= '0' && d <= '9') {
            value = static_cast<uint32_t>(d - '0');
        } else if (hex && d >= 'a' && d <= 'f') {
            value = static_cast<uint32_t>(d - 'a' + 10);
        } else if (hex && d >= 'A' && d <= 'F') {
            value = static_cast<uint32_t>(d - 'A' + 10);
        } else {
            return std::nullopt;
        }
        c = c * (hex ? 16 : 10) + value;
    }
    return IsXmlChar(c) ? std::optional(c) : std::nullopt;
}

// Text as the document means it, its references replaced. The parser keeps
// an entity it does not know as it stands, so the references are read here,
// where an undefined one (such as "&nbsp;", which only HTML defines) makes
// the document malformed, as XML has it.
std::string Unescaped(std::string_view raw, std::ptrdiff_t offset) {
    std::string out;
    out.reserve(raw.size());
    for (std::size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] != '&') {
            out += raw[i];
            continue;
        }
        const std::size_t end = raw.find(';', i);
        const std::string_view body = end == std::string_view::npos ? raw.substr(i + 1) : raw.substr(i + 1, end - i - 1);
        if (end == std::string_view::npos || body.empty()) {
            throw Refused("an '&' that starts no reference", offset);
        }
        if (body == "lt") {
            out += '<';
        } else if (body == "gt") {
            out += '>';
        } else if (body == "amp") {
            out += '&';
        } else if (body == "apos") {
            out += '\'';
        } else if (body == "quot") {
            out += '"';
        } else if (body[0] == '#') {
            const std::optional<uint32_t> c = CharacterReference(body);
            if (!c) {
                throw Refused("the character reference \"&" + std::string(body) + ";\" names no character", offset);
            }
            AppendUtf8(*c, out);
        } else {
            throw Refused("the entity \"&" + std::string(body) + ";\" is not defined", offset);
        }
        i = end;
    }
    return out;
}

XmlNode Convert(const pugi::xml_node& node, int depth) {
    XmlNode out;
    switch (node.type()) {
        case pugi::node_element:
            if (depth > kXmlDepthLimit) {
                throw Refused("elements nested more than " + std::to_string(kXmlDepthLimit) + " deep",
                              node.offset_debug());
            }
            out.kind = XmlNode::Kind::Element;
            out.name = node.name();
            for (const pugi::xml_attribute& a : node.attributes()) {
                out.attributes.emplace_back(a.name(), Unescaped(a.value(), node.offset_debug()));
            }
            for (const pugi::xml_node& child : node.children()) {
                out.children.push_back(Convert(child, depth + 1));
            }
            break;
        case pugi::node_pcdata:
            out.kind = XmlNode::Kind::Text;
            out.value = Unescaped(node.value(), node.offset_debug());
            break;
        case pugi::node_cdata:
            out.kind = XmlNode::Kind::Text;
            out.value = node.value();
            break;
        default:
            break;
    }
    return out;
}

}  // namespace

XmlParse ParseXml(std::string_view bytes) {
    XmlParse out;
    pugi::xml_document document;
    // A fragment, so a second root or stray text reaches the reader, which
    // says what is wrong instead of the parser's general complaint. The
    // references are read in Convert, which refuses an undefined entity.
    const pugi::xml_parse_result parsed = document.load_buffer(
        bytes.data(), bytes.size(),
        (pugi::parse_default & ~pugi::parse_escapes) | pugi::parse_doctype | pugi::parse_fragment,
        pugi::encoding_auto);
    if (!parsed) {
        out.error = std::string(parsed.description()) + " at byte " + std::to_string(parsed.offset);
        return out;
    }
    // A document type declaration may define entities; the reader refuses
    // it whole, so it hears of the declaration, not of an entity it defines.
    for (const pugi::xml_node& node : document.children()) {
        if (node.type() == pugi::node_doctype) {
            out.nodes.emplace_back().kind = XmlNode::Kind::Doctype;
            return out;
        }
    }
    try {
        for (const pugi::xml_node& node : document.children()) {
            out.nodes.push_back(Convert(node, 1));
        }
    } catch (const Refused& refused) {
        out.nodes.clear();
        out.error = refused.what();
    }
    return out;
}

}  // namespace spellspin::platform
