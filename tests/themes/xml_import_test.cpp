/*
 * Exercises the XML importer from text on disk to typed record. A test hands text to the fixture,
 * which writes it to a file, imports it and returns the record, or null when the document is
 * refused. The log is the second result: a successful import leaves it empty and a refusal adds
 * exactly one line with the path and the reason. Tests that import several documents therefore
 * rely on Drain both returning the lines and emptying the log. The cases cover field mapping,
 * refused documents, character references, and the limits on depth and size.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/log/log.h"
#include "platform/xml/xml_document.h"
#include "support/temp_folder.h"
#include "themes/xml_utils.h"

namespace spellspin::themes {
namespace {

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::StartsWith;

// GoogleTest builds a new fixture for each test, so the folder and the log start out empty every
// time.
class XmlImportTest : public ::testing::Test {
protected:
    XmlImportTest() { log_.SetEcho(false); }

    // Reuses one file name; Write truncates the file, so a test may call this repeatedly without
    // remains of the previous text.
    std::unique_ptr<Theme> Import(const std::string& text) {
        folder_.Write("ThemeSettings.xml", text);
        return XMLUtils::ImportXml<Theme>(folder_.File("ThemeSettings.xml"), log_);
    }

    test_support::TempFolder folder_;
    platform::Log log_;
};

TEST_F(XmlImportTest, CompleteFileFillsEveryField) {
    const auto theme = Import(R"(<?xml version="1.0" encoding="utf-8"?>
<theme><id>night</id><author>A &amp; B</author><date>1 May</date>
<main_page><id>m</id><logo_image>l</logo_image><bg_tile>b</bg_tile><container>c</container>
<menu_button_one_player>1</menu_button_one_player><menu_button_tournament>2</menu_button_tournament>
<menu_button_high_scores>3</menu_button_high_scores><menu_button_themes>4</menu_button_themes>
<top_menu_button>5</top_menu_button><volume_button_on>6</volume_button_on>
<volume_button_off>7</volume_button_off><bottom>8</bottom><title>9</title></main_page>
<game_page><id>g</id><onset>o</onset><rime>r</rime><game_header>h</game_header><game_footer>f</game_footer></game_page>
</theme>)");
    ASSERT_NE(theme, nullptr);
    EXPECT_EQ(theme->id, "night");
    EXPECT_EQ(theme->author, "A & B");
    EXPECT_EQ(theme->date, "1 May");
    ASSERT_TRUE(theme->main_page);
    // The values are all different and listed in field order, so two swapped fields would show up.
    EXPECT_EQ(*theme->main_page,
              (PageXML{"m", "l", "b", "c", "1", "2", "3", "4", "5", "6", "7", "8", "9"}));
    ASSERT_TRUE(theme->game_page);
    EXPECT_EQ(*theme->game_page, (GamePageXML{"g", "o", "r", "h", "f"}));
    EXPECT_TRUE(log_.Drain().empty());
}

TEST_F(XmlImportTest, EmptyThemeElementLeavesEveryFieldWithoutValue) {
    // The last text has line breaks inside the root; that whitespace must not count as a field or
    // an error.
    for (const char* text : {"<theme/>", "<theme></theme>", "<?xml version=\"1.0\"?>\n<theme>\n</theme>\n"}) {
        const auto theme = Import(text);
        ASSERT_NE(theme, nullptr) << text;
        EXPECT_EQ(*theme, Theme{}) << text;
    }
    EXPECT_TRUE(log_.Drain().empty());
}

// Keeps apart three cases: an element with no content gives "", a missing one gives no value, and
// an empty page element gives a page record whose fields have no value, not a null page.
TEST_F(XmlImportTest, EmptyChildIsEmptyTextAndMissingChildHasNoValue) {
    const auto theme = Import("<theme><author></author><date/><main_page/><game_page><onset/></game_page></theme>");
    ASSERT_NE(theme, nullptr);
    EXPECT_EQ(theme->author, "");
    EXPECT_EQ(theme->date, "");
    EXPECT_FALSE(theme->id.has_value());
    ASSERT_TRUE(theme->main_page);
    EXPECT_EQ(*theme->main_page, PageXML{});
    ASSERT_TRUE(theme->game_page);
    EXPECT_EQ(theme->game_page->onset, "");
    EXPECT_FALSE(theme->game_page->rime.has_value());
}

TEST_F(XmlImportTest, ChildrenMatchByNameInAnyOrderAndOthersAreSkipped) {
    // Names are matched by exact letter case, so Author leaves the author field without a value. A
    // CDATA section and the text after it join into one value: "se<c>" and "ond" give "se<c>ond".
    const auto theme = Import(
        "<theme><game_page><rime>r</rime></game_page><extra><id>inner</id></extra><date>d</date>"
        "<!-- a note --><id>first</id><Author>wrong case</Author><id><![CDATA[se<c>]]>ond</id></theme>");
    ASSERT_NE(theme, nullptr);
    EXPECT_EQ(theme->date, "d");
    EXPECT_EQ(theme->id, "se<c>ond");  // the later element of a name wins
    EXPECT_FALSE(theme->author.has_value());
    EXPECT_EQ(theme->game_page->rime, "r");
    EXPECT_TRUE(log_.Drain().empty());
}

// One document that must be refused. The what text becomes part of the test's name, so it has to
// be unique and made of letters and digits; reason is a fragment the logged line must contain.
struct Refusal {
    const char* what;
    const char* text;
    const char* reason;
};

// The fixture already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class XmlRefusalTest : public XmlImportTest, public ::testing::WithParamInterface<Refusal> {};

TEST_P(XmlRefusalTest, LogsOneLineAndGivesNoRecord) {
    EXPECT_EQ(Import(GetParam().text), nullptr);
    const std::vector<std::string> lines = log_.Drain();
    // Guards the indexing below and also shows that one failure is not reported twice.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_THAT(lines[0], StartsWith("ERROR Exception importing xml file: " + folder_.File("ThemeSettings.xml")));
    EXPECT_THAT(lines[0], HasSubstr(GetParam().reason));
}

// Each row runs as a separate test, named by the lambda at the end. The reasons are fragments, so
// wording around them may change, but a document refused on other grounds than its row states
// still fails the test.
INSTANTIATE_TEST_SUITE_P(
    Documents, XmlRefusalTest,
    ::testing::Values(Refusal{"RootInOtherLetterCase", "<Theme><id>x</id></Theme>", "\"Theme\", not \"theme\""},
                      Refusal{"OtherRoot", "<main_page/>", "\"main_page\", not \"theme\""},
                      Refusal{"UnclosedElement", "<theme><id>x</theme>", "at byte"},
                      Refusal{"NotXml", "just words", "text outside the root element"},
                      Refusal{"Empty", "", "no root element"},
                      Refusal{"TwoRoots", "<theme/><theme/>", "more than one root element"},
                      Refusal{"TextAfterRoot", "<theme/>tail", "text outside the root element"},
                      Refusal{"ExternalEntity",
                              "<!DOCTYPE theme [<!ENTITY x SYSTEM \"file:///etc/passwd\">]><theme><id>&x;</id></theme>",
                              "document type declaration"},
                      Refusal{"Namespace", "<theme xmlns=\"urn:other\"/>", "namespace \"urn:other\""},
                      // Only HTML defines it; in XML it is malformed.
                      Refusal{"UndefinedEntity", "<theme><id>a&nbsp;b</id></theme>",
                              "the entity \"&nbsp;\" is not defined"},
                      Refusal{"UndefinedEntityInAttribute", "<theme kind=\"&copy;\"/>", "\"&copy;\" is not defined"},
                      Refusal{"BareAmpersand", "<theme><author>A & B</author></theme>", "starts no reference"},
                      Refusal{"NoCharacter", "<theme><id>&#0;</id></theme>", "names no character"}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(XmlImportTest, ReferencesXmlDefinesAreRead) {
    const auto theme = Import("<theme><id>&lt;&gt;&amp;&apos;&quot;</id><author>&#233;&#x4E2D;&#x1F600;</author>"
                              "<date><![CDATA[&nbsp;]]></date></theme>");
    ASSERT_NE(theme, nullptr);
    EXPECT_EQ(theme->id, "<>&'\"");
    // The expected bytes are UTF-8: &#233; becomes two bytes, &#x4E2D; three and &#x1F600; four.
    EXPECT_EQ(theme->author, "\xc3\xa9\xe4\xb8\xad\xf0\x9f\x98\x80");
    EXPECT_EQ(theme->date, "&nbsp;");  // a CDATA section holds no references
    EXPECT_TRUE(log_.Drain().empty());
}

// A hostile file nested 50,000 deep once crashed the game each time a screen
// read it; it fails as any malformed file does, and the bound leaves room
// for far more than a theme needs.
TEST_F(XmlImportTest, NestingPastTheBoundIsRefused) {
    // The root counts as level 1 and the loop adds depth - 1 elements, so the deepest x sits
    // exactly at depth. With a limit of 64 that is the root and 63 x elements, which fits; one
    // more is refused. The id comes after they all close, so finding it shows that reading went on
    // past the deepest point.
    const auto nested = [](int depth) {
        std::string text = "<theme>";
        for (int i = 1; i < depth; ++i) {
            text += "<x>";
        }
        for (int i = 1; i < depth; ++i) {
            text += "</x>";
        }
        return text + "<id>deep</id></theme>";
    };
    const auto fits = Import(nested(platform::kXmlDepthLimit));
    ASSERT_NE(fits, nullptr);
    EXPECT_EQ(fits->id, "deep");
    EXPECT_TRUE(log_.Drain().empty());
    for (const int depth : {platform::kXmlDepthLimit + 1, 50'000}) {
        EXPECT_EQ(Import(nested(depth)), nullptr) << depth;
        EXPECT_THAT(log_.Drain(), ElementsAre(AllOf(StartsWith("ERROR Exception importing xml file: "),
                                                    HasSubstr("nested more than 64 deep"))))
            << depth;
    }
}

TEST_F(XmlImportTest, AFileLargerThanTheBoundIsNotRead) {
    std::string text = "<theme><id>big</id>";
    // The padding alone is as long as the limit, so the tags push the file over it. The document
    // is otherwise well formed, which leaves its size as the only ground for refusal.
    text += std::string(platform::kXmlSizeLimit, ' ');
    text += "</theme>";
    EXPECT_EQ(Import(text), nullptr);
    EXPECT_THAT(log_.Drain(), ElementsAre(AllOf(StartsWith("ERROR Exception importing xml file: "),
                                                HasSubstr("larger than 16 MiB"))));
}

TEST_F(XmlImportTest, MissingFileOrFolderLogsAndGivesNoRecord) {
    EXPECT_EQ(XMLUtils::ImportXml<Theme>(folder_.File("absent.xml"), log_), nullptr);
    // The folder itself is passed as the file: the path exists but cannot be read as a document,
    // and it must fail the same way as an absent one.
    EXPECT_EQ(XMLUtils::ImportXml<Theme>(folder_.path().string(), log_), nullptr);
    const std::vector<std::string> lines = log_.Drain();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_THAT(lines[0], StartsWith("ERROR Exception importing xml file: " + folder_.File("absent.xml") + ": "));
    EXPECT_THAT(lines[1], StartsWith("ERROR Exception importing xml file: " + folder_.path().string() + ": "));
    // Trying to import an absent file must not create it.
    EXPECT_FALSE(std::filesystem::exists(folder_.File("absent.xml")));
}

TEST_F(XmlImportTest, FileOfSeveralMegabytesImports) {
    std::string text = "<theme><id>big</id>";
    const std::string skipped = "<note>" + std::string(1000, 'n') + "</note>\n";
    // Each skipped element is 1,014 bytes, so the loop stops just past 6,000,000. With the author
    // text the file comes to about 8 MB, well below the 16 MiB limit.
    while (text.size() < 6'000'000) {
        text += skipped;
    }
    const std::string author(2'000'000, 'a');
    text += "<author>" + author + "</author><game_page><onset>o</onset></game_page></theme>";
    const auto theme = Import(text);
    ASSERT_NE(theme, nullptr);
    EXPECT_EQ(theme->id, "big");
    EXPECT_EQ(theme->author, author);
    // This field follows all the bulk, so its value shows that the file was read to the end.
    EXPECT_EQ(theme->game_page->onset, "o");
}

// Each record type has its own root name, main_page for PageXML and game_page for GamePageXML, and
// a file with the other root is refused.
TEST_F(XmlImportTest, PagesImportAsDocumentsOfTheirOwn) {
    folder_.Write("page.xml", "<main_page><title>t</title></main_page>");
    folder_.Write("game.xml", "<game_page><rime>r</rime></game_page>");
    const auto page = XMLUtils::ImportXml<PageXML>(folder_.File("page.xml"), log_);
    const auto game = XMLUtils::ImportXml<GamePageXML>(folder_.File("game.xml"), log_);
    ASSERT_NE(page, nullptr);
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(page->title, "t");
    EXPECT_EQ(game->rime, "r");
    EXPECT_EQ(XMLUtils::ImportXml<GamePageXML>(folder_.File("page.xml"), log_), nullptr);
    // Exactly one line is expected, so the two successful imports before it must have logged
    // nothing.
    EXPECT_THAT(log_.Drain(), ElementsAre(HasSubstr("\"main_page\", not \"game_page\"")));
}

}  // namespace
}  // namespace spellspin::themes
