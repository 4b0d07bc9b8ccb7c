/*
 * Feeds short documents to ParseXml and checks the tree or the error it returns. Each test looks
 * at the error first, because a failed parse leaves no nodes to read.
 */
#include "platform/xml/xml_document.h"

#include <gtest/gtest.h>

namespace spellspin::platform {
namespace {

TEST(XmlDocumentTest, ElementsKeepTheirAttributesChildrenAndText) {
    const XmlParse parsed = ParseXml(R"(<?xml version="1.0"?>
<theme kind="light">
  <id>Bamboo</id>
  <author><![CDATA[A & B]]> and C</author>
</theme>)");
    // gtest evaluates the streamed message only when the assertion fails, so the error is
    // dereferenced only when there is one.
    ASSERT_FALSE(parsed.error) << *parsed.error;
    ASSERT_EQ(parsed.nodes.size(), 1u);
    const XmlNode& theme = parsed.nodes[0];
    EXPECT_EQ(theme.kind, XmlNode::Kind::Element);
    EXPECT_EQ(theme.name, "theme");
    EXPECT_EQ(theme.Attribute("kind"), "light");
    EXPECT_EQ(theme.Attribute("missing"), std::nullopt);
    // White space between elements is no text of its own.
    ASSERT_EQ(theme.children.size(), 2u);
    EXPECT_EQ(theme.children[0].children.at(0).value, "Bamboo");
    const XmlNode& author = theme.children[1];
    // The CDATA section and the text after it stay two text nodes. The bare & is kept as written,
    // and so is the space before "and C".
    ASSERT_EQ(author.children.size(), 2u);
    EXPECT_EQ(author.children[0].kind, XmlNode::Kind::Text);
    EXPECT_EQ(author.children[0].value, "A & B");
    EXPECT_EQ(author.children[1].value, " and C");
}

TEST(XmlDocumentTest, TheReaderSeesADoctypeAndEveryRoot) {
    const XmlParse doctype = ParseXml("<!DOCTYPE theme [<!ENTITY x \"y\">]><theme/>");
    ASSERT_FALSE(doctype.error);
    EXPECT_EQ(doctype.nodes.at(0).kind, XmlNode::Kind::Doctype);
    const XmlParse twoRoots = ParseXml("<a/><b/>");
    ASSERT_FALSE(twoRoots.error);
    EXPECT_EQ(twoRoots.nodes.size(), 2u);
}

TEST(XmlDocumentTest, AMalformedDocumentSaysWhere) {
    const XmlParse parsed = ParseXml("<theme><id>x</theme>");
    ASSERT_TRUE(parsed.error);
    EXPECT_NE(parsed.error->find("at byte"), std::string::npos);
    // A failed parse hands back no partial tree, not even the elements read before the fault.
    EXPECT_TRUE(parsed.nodes.empty());
}

}  // namespace
}  // namespace spellspin::platform
