/*
 * Turns a theme settings file into a typed record. ImportXml reads the bytes, parses them, has the
 * root element checked and copies the text of its children into the record's fields. XmlShape
 * gives each record type its element name and a table of member pointers, so the same templates
 * serve all the record types. The helpers report trouble by throwing, and ImportXml is the one
 * place that catches, which turns a failure at any step into a log line and a null pointer.
 */
#include "themes/xml_utils.h"

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/files/read_file.h"
#include "platform/log/log.h"
#include "platform/xml/xml_document.h"

namespace spellspin::themes {

namespace {

using platform::XmlNode;

// One record type's element name and its text fields, element name to member.
template <typename T>
struct XmlShape;

template <>
struct XmlShape<PageXML> {
    static constexpr std::string_view kRoot = "main_page";
    // A new text field needs a member in PageXML, an entry here and a higher count. More entries
    // than the count do not compile, but fewer do, and leave blank entries at the end.
    static constexpr std::array<std::pair<std::string_view, XmlText PageXML::*>, 13> kTexts{{
        {"id", &PageXML::id},
        {"logo_image", &PageXML::logo_image},
        {"bg_tile", &PageXML::bg_tile},
        {"container", &PageXML::container},
        {"menu_button_one_player", &PageXML::menu_button_one_player},
        {"menu_button_tournament", &PageXML::menu_button_tournament},
        {"menu_button_high_scores", &PageXML::menu_button_high_scores},
        {"menu_button_themes", &PageXML::menu_button_themes},
        {"top_menu_button", &PageXML::top_menu_button},
        {"volume_button_on", &PageXML::volume_button_on},
        {"volume_button_off", &PageXML::volume_button_off},
        {"bottom", &PageXML::bottom},
        {"title", &PageXML::title},
    }};
};

template <>
struct XmlShape<GamePageXML> {
    static constexpr std::string_view kRoot = "game_page";
    static constexpr std::array<std::pair<std::string_view, XmlText GamePageXML::*>, 5> kTexts{{
        {"id", &GamePageXML::id},
        {"onset", &GamePageXML::onset},
        {"rime", &GamePageXML::rime},
        {"game_header", &GamePageXML::game_header},
        {"game_footer", &GamePageXML::game_footer},
    }};
};

template <>
struct XmlShape<Theme> {
    static constexpr std::string_view kRoot = "theme";
    // Only the text fields are listed. main_page and game_page hold records of their own, so
    // ReadRecord fills them in a separate pass.
    static constexpr std::array<std::pair<std::string_view, XmlText Theme::*>, 3> kTexts{{
        {"id", &Theme::id},
        {"author", &Theme::author},
        {"date", &Theme::date},
    }};
};

// The element's own text: its character data and CDATA sections joined, as
// the element-per-field mapping reads a text field.
std::string ElementText(const XmlNode& element) {
    // Only direct text parts are joined, so "a<b>x</b>c" reads as "ac". An element without text
    // gives the empty string, which the record keeps apart from a field with no value.
    std::string text;
    for (const XmlNode& part : element.children) {
        if (part.kind == XmlNode::Kind::Text) {
            text += part.value;
        }
    }
    return text;
}

template <typename T>
T ReadRecord(const XmlNode& element);

// Matches children by name in any order; other elements are skipped. When a
// name comes twice, the later element wins.
template <typename T>
void ReadTexts(const XmlNode& element, T& record) {
    for (const XmlNode& child : element.children) {
        if (child.kind != XmlNode::Kind::Element) {
            continue;
        }
        for (const auto& [name, member] : XmlShape<T>::kTexts) {
            if (name == child.name) {
                record.*member = ElementText(child);
            }
        }
    }
}

template <typename T>
T ReadRecord(const XmlNode& element) {
    T record;
    ReadTexts(element, record);
    // The other record types have no main_page or game_page member, so this branch must be dropped
    // at compile time for them. It also ends the recursion: a page never looks for pages inside
    // itself.
    if constexpr (std::is_same_v<T, Theme>) {
        for (const XmlNode& child : element.children) {
            const std::string_view name = child.name;
            if (child.kind != XmlNode::Kind::Element) {
                continue;
            }
            if (name == XmlShape<PageXML>::kRoot) {
                // A repeated page replaces the earlier one as a whole, not field by field: if the
                // second main_page has only a title, the id of the first is gone.
                record.main_page = ReadRecord<PageXML>(child);
            } else if (name == XmlShape<GamePageXML>::kRoot) {
                record.game_page = ReadRecord<GamePageXML>(child);
            }
        }
    }
    return record;
}

// The one root element of a well-formed theme document; throws with the
// reason otherwise. A document type declaration is refused outright, so no
// entity of any kind, internal or external, can be declared.
const XmlNode& RootOf(const std::vector<XmlNode>& document, std::string_view expected) {
    // Points into `document`, so the returned reference is good only while the caller keeps that
    // vector. ImportXml holds the parse result in a local until the record has been copied out.
    const XmlNode* root = nullptr;
    for (const XmlNode& node : document) {
        switch (node.kind) {
            case XmlNode::Kind::Element:
                if (root != nullptr) {
                    throw std::runtime_error("more than one root element");
                }
                root = &node;
                break;
            case XmlNode::Kind::Doctype:
                throw std::runtime_error("a document type declaration is not allowed");
            case XmlNode::Kind::Text:
                throw std::runtime_error("text outside the root element");
            case XmlNode::Kind::Other:
                // Nodes of any other kind may stand beside the root and are passed over.
                break;
        }
    }
    if (root == nullptr) {
        throw std::runtime_error("no root element");
    }
    if (root->name != expected) {
        throw std::runtime_error("the root element is \"" + root->name + "\", not \"" + std::string(expected) + "\"");
    }
    // An empty xmlns means no namespace in XML, so it is accepted like a missing one.
    if (const auto ns = root->Attribute("xmlns"); ns && !ns->empty()) {
        throw std::runtime_error("the root element is in the namespace \"" + std::string(*ns) + "\"; it takes none");
    }
    return *root;
}

// The whole file as bytes. Only an existing regular file is opened, for
// reading, and it is closed on every way out.
std::string ReadWholeFile(const std::string& path) {
    std::error_code error;
    // The error_code overloads report through `error` instead of throwing, so the log gets the
    // short reasons below. status() follows symbolic links, so a link to a regular file is
    // accepted.
    const auto status = std::filesystem::status(path, error);
    if (error || !std::filesystem::exists(status)) {
        throw std::runtime_error("no such file");
    }
    if (!std::filesystem::is_regular_file(status)) {
        throw std::runtime_error("not a regular file");
    }
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error) {
        throw std::runtime_error("cannot read the file's size: " + error.message());
    }
    // Checked before the read, so a file over the limit is never loaded into memory; one of
    // exactly the limit still passes.
    if (size > platform::kXmlSizeLimit) {
        throw std::runtime_error("larger than " + std::to_string(platform::kXmlSizeLimit / (1024 * 1024)) +
                                 " MiB, more than a theme file holds");
    }
    std::optional<std::string> bytes = platform::ReadFileBytes(path);
    if (!bytes) {
        throw std::runtime_error(std::string("cannot read the file: ") + std::strerror(errno));
    }
    // `*bytes` is not a plain local variable, so without the move the return would copy the whole
    // file.
    return std::move(*bytes);
}

}  // namespace

template <typename T>
std::unique_ptr<T> XMLUtils::ImportXml(const std::string& path, platform::Log& log) {
    try {
        const platform::XmlParse parsed = platform::ParseXml(ReadWholeFile(path));
        if (parsed.error) {
            // A parse error is thrown so that it takes the same way to the log as every other
            // failure.
            throw std::runtime_error(*parsed.error);
        }
        // ReadRecord returns strings of its own, so the record outlives `parsed`, which ends with
        // this block.
        return std::make_unique<T>(ReadRecord<T>(RootOf(parsed.nodes, XmlShape<T>::kRoot)));
    } catch (const std::exception& failure) {
        log.Error("Exception importing xml file: " + path + ": " + failure.what());
    }
    return nullptr;
}

// The template's body is visible only in this file, so callers elsewhere can link only against the
// types instantiated here. Another record type needs an XmlShape, a line here and its extern line
// in the header.
template std::unique_ptr<Theme> XMLUtils::ImportXml<Theme>(const std::string&, platform::Log&);
template std::unique_ptr<PageXML> XMLUtils::ImportXml<PageXML>(const std::string&, platform::Log&);
template std::unique_ptr<GamePageXML> XMLUtils::ImportXml<GamePageXML>(const std::string&, platform::Log&);

}  // namespace spellspin::themes
