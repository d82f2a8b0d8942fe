/*
 * Checks the XML parser, the writer and the property list reader on short inputs. The parser's
 * callbacks are folded into one string, with round brackets for elements and square ones for text,
 * so a parse that stops midway shows how far it came.
 */
#include <gmock/gmock.h>

#include "engine/xml/property_list.h"
#include "engine/xml/sax_parser.h"
#include "engine/xml/xml_writer.h"
#include "support/files.h"
#include "support/log_capture.h"

namespace tavimor::engine {
namespace {

using testing::HasSubstr;
using testing::Not;

struct Transcript : SaxDelegate {
    void startElement(std::string_view name, const XmlAttributes& attributes) override {
        text += fmt::format("({}", name);
        for (const auto& [key, value] : attributes) text += fmt::format(" {}={}", key, value);
    }
    void endElement(std::string_view) override { text += ')'; }
    void textHandler(std::string_view piece) override { text += fmt::format("[{}]", piece); }

    std::string text;
};

TEST(SaxParser, GathersTextAndDecodesReferences) {
    Transcript seen;
    // Text is held back until the next tag: x, the reference, the character and the CDATA section
    // arrive as one piece, and w after the child as another.
    EXPECT_TRUE(parseXml(R"(<a z="1&amp;2" b="&#20013;">x&lt;中<![CDATA[<y>]]><c/>w</a>)", "text", seen));
    EXPECT_EQ(seen.text, "(a z=1&2 b=中[x<中<y>](c)[w])");
}

TEST(SaxParser, NamesFileAndLineOfAFault) {
    test::TempDir folder;
    test::LogCapture log;
    Transcript seen;
    EXPECT_FALSE(parseXmlFile(folder.Write("bad.xml", "<a><b/>\n\n<c></a>"), seen));
    EXPECT_THAT(seen.text, testing::StartsWith("(a(b)"));
    EXPECT_THAT(log.Text(), HasSubstr("bad.xml:3: "));
    EXPECT_FALSE(parseXml("", "empty", seen));

    // Handed to the caller instead, with the line of each start tag, where it ends.
    struct Lines : SaxDelegate {
        void startElement(std::string_view, const XmlAttributes& attributes) override {
            seen.push_back(attributes.line());
        }
        std::vector<int> seen;
    } lines;
    const test::LogCapture quiet;
    const std::optional<XmlFault> fault = parseXmlQuietly("<a>\n<b\n z='1'/><c/>\n\n<c></a>", lines);
    ASSERT_TRUE(fault);
    EXPECT_EQ(fault->line, 5);
    EXPECT_THAT(fault->why, HasSubstr("mismatch"));
    EXPECT_THAT(lines.seen, testing::ElementsAre(1, 3, 3, 5));
    EXPECT_EQ(quiet.Text(), "");
    // An empty result means success here, the reverse of the bool that parseXml returns.
    EXPECT_FALSE(parseXmlQuietly("<a/>", lines));
}

TEST(SaxParser, ForgivesARepeatedAttributeAndNothingAfterIt) {
    test::LogCapture log;
    Transcript seen;
    // The repeated z is passed on with both values and parsing goes on. The unclosed c then stops
    // it for good, so d is never reported.
    EXPECT_FALSE(parseXml("<a z='1' z='2'>&lt;<b/><c></a><d/>", "text", seen));
    EXPECT_EQ(seen.text, "(a z=1 z=2[<](b)(c");
}

TEST(SaxParser, NeverExpandsDeclaredEntities) {
    test::TempDir folder;
    test::LogCapture log;
    const std::string path = folder.Write("secret", "SECRET");
    const std::string dtd = folder.Write("outside.dtd", "<!ENTITY e 'SECRET'>");
    // Four ways to bring the word in: an entity read from a file, one declared inline, an outside
    // DTD, and a parameter entity that pulls that DTD in. Whether such a document parses is left
    // open; only the text is checked.
    for (const std::string& doctype : {"[<!ENTITY e SYSTEM '" + path + "'>]", std::string("[<!ENTITY e 'SECRET'>]"),
                                       "SYSTEM '" + dtd + "'", "[<!ENTITY % p SYSTEM '" + dtd + "'>%p;]"}) {
        Transcript seen;
        parseXml("<!DOCTYPE a " + doctype + "><a>&e;</a>", "text", seen);
        EXPECT_THAT(seen.text, Not(HasSubstr("SECRET"))) << doctype;
    }
}

TEST(XmlWriter, IndentsAndEscapes) {
    XmlDocument document("a");
    // addChild returns the new child, so the attributes and the text go to b. Attributes are
    // written in the order they were set, the empty one included.
    document.root().addChild("b").set("z", "\"中\" & <").set("y", "").addText("1&2");
    EXPECT_EQ(document.toString(),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              "<a>\n  <b z=\"&quot;中&quot; &amp; &lt;\" y=\"\">1&amp;2</b>\n</a>\n");
    test::LogCapture log;
    // The folder does not exist, so saving reports failure by its result.
    EXPECT_FALSE(document.save("/nonexistent/a.xml"));
}

TEST(PropertyList, ReadsLeniently) {
    const auto list = PropertyValue::parse(AsBytes(R"(<?xml version="1.0"?><plist version="1.0"><dict>
        <key>z</key><integer>-3</integer> <key>text</key><string>1.5</string> <key>on</key><true/>
        <key>list</key><array><real>0.25</real><data>aGk=</data></array></dict></plist>)"));
    // Entries keep the order of the file, and array items are reached the same way as dictionary
    // keys.
    EXPECT_EQ(list.entries().at(0).key, "z");
    EXPECT_EQ(list["z"].asInt(), -3);
    // A number is read out of a string entry when one is asked for.
    EXPECT_EQ(list["text"].asFloat(), 1.5f);
    EXPECT_TRUE(list["on"].asBool());
    EXPECT_EQ(list["list"].entries().at(0).value.asDouble(), 0.25);
    // Data entries are decoded from base64.
    EXPECT_EQ(list["list"].entries().at(1).value.asString(), "hi");
    // A missing key gives an empty value that can itself be indexed, so a whole path needs one
    // default at its end.
    EXPECT_EQ(list["no"]["such"].asInt(7), 7);
    // A list cut off midway counts as no value, not as the part read so far.
    EXPECT_FALSE(PropertyValue::parse(AsBytes("<plist><dict><key>cut")));
}

}  // namespace
}  // namespace tavimor::engine
