/*
 * Parses XML by letting the browser's DOMParser read the text and rebuilding its tree in C++ from
 * a JSON string. ParseXml calls the JavaScript function, which walks the DOM and returns an
 * allocated string, and FromJson turns each JSON node into an XmlNode. Errors thrown while parsing
 * or walking come back in the same JSON, as a message in place of the nodes. The one-letter keys
 * are written on one side and read on the other, so both must change together.
 */
#include <emscripten.h>

#include <cstdlib>
#include <memory>

#include <nlohmann/json.hpp>

#include "platform/xml/xml_document.h"

namespace spellspin::platform {

namespace {

// The browser's XML parser reads the document; the page hands the tree back
// as JSON: {"error": why} or {"nodes": [...]}, each node {"k": "e"|"t"|"d",
// "n": name, "a": [[name, value]...], "c": [children], "v": text}. Text that
// is only white space between elements is left out, as the desktop's parser
// leaves it out.
EM_JS(char*, spellspin_parse_xml, (const char* bytes, int length, int depthLimit), {
    var text = UTF8ToString(bytes, length);
    var result;
    try {
        var doc = new DOMParser().parseFromString(text, "application/xml");
        // DOMParser does not throw on malformed XML; it returns a document that holds a
        // parsererror element, so that element is looked for.
        var failure = doc.getElementsByTagName("parsererror");
        if (failure.length > 0) {
            result = {error: failure[0].textContent || "not well-formed XML"};
        } else {
            var convert = function(node, depth) {
                if (node.nodeType === 1) {
                    // The document's top nodes start at depth 1, so a limit of 3 accepts three
                    // nested elements and throws at the fourth. The catch below turns that into an
                    // error result. The limit also bounds the recursion in FromJson.
                    if (depth > depthLimit) {
                        throw new Error("elements nested more than " + depthLimit + " deep");
                    }
                    var attributes = [];
                    for (var i = 0; i < node.attributes.length; ++i) {
                        attributes.push([node.attributes[i].name, node.attributes[i].value]);
                    }
                    var children = [];
                    node.childNodes.forEach(function(child) {
                        var c = convert(child, depth + 1);
                        if (c) children.push(c);
                    });
                    return {k: "e", n: node.nodeName, a: attributes, c: children};
                }
                // Type 4 is CDATA, kept even when it is only white space; type 3 is plain text.
                // The trim only decides whether text is kept, and its value goes out untrimmed.
                if (node.nodeType === 4 || (node.nodeType === 3 && node.data.trim().length > 0)) {
                    return {k: "t", v: node.data};
                }
                // Only the presence of a doctype is passed on. Other kinds, such as comments, give
                // null and are dropped by the caller.
                if (node.nodeType === 10) return {k: "d"};
                return null;
            };
            var nodes = [];
            doc.childNodes.forEach(function(node) {
                var c = convert(node, 1);
                if (c) nodes.push(c);
            });
            result = {nodes: nodes};
        }
    } catch (e) {
        result = {error: String(e)};
    }
    var json = JSON.stringify(result);
    var size = lengthBytesUTF8(json) + 1;
    var out = _malloc(size);
    stringToUTF8(json, out, size);
    return out;
});

// Builds the subtree by recursion, keeping attributes and children in document order. A missing
// key makes at() throw.
XmlNode FromJson(const nlohmann::json& j) {
    XmlNode node;
    const std::string kind = j.at("k").get<std::string>();
    if (kind == "e") {
        node.kind = XmlNode::Kind::Element;
        node.name = j.at("n").get<std::string>();
        for (const auto& pair : j.at("a")) {
            node.attributes.emplace_back(pair.at(0).get<std::string>(), pair.at(1).get<std::string>());
        }
        for (const auto& child : j.at("c")) {
            node.children.push_back(FromJson(child));
        }
    } else if (kind == "t") {
        node.kind = XmlNode::Kind::Text;
        node.value = j.at("v").get<std::string>();
    } else if (kind == "d") {
        node.kind = XmlNode::Kind::Doctype;
    }
    return node;
}

}  // namespace

XmlParse ParseXml(std::string_view bytes) {
    // The string was allocated with _malloc, so free is its deleter, and it is released even if
    // the JSON code below throws.
    std::unique_ptr<char, decltype(&std::free)> json(
        spellspin_parse_xml(bytes.data(), static_cast<int>(bytes.size()), kXmlDepthLimit), &std::free);
    const nlohmann::json tree = nlohmann::json::parse(json.get());
    XmlParse out;
    // On an error the nodes stay empty and only the message is filled in.
    if (tree.contains("error")) {
        out.error = tree["error"].get<std::string>();
        return out;
    }
    for (const auto& node : tree.at("nodes")) {
        out.nodes.push_back(FromJson(node));
    }
    return out;
}

}  // namespace spellspin::platform
