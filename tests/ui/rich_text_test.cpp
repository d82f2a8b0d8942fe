/*
 * Feeds marked-up text to CCMultiStringParser and compares the lines it cuts with expected
 * leftovers, widths and pixel colours. parseString takes the text, font, wrap width and base
 * colour; a cutMultiString call that returns true has made one line, which getTextSize and
 * getTextData describe, while getCurrentText holds what is still to be cut. A false return ends
 * the loop.
 */
#include <gmock/gmock.h>

#include "support/console_capture.h"
#include "support/engine/java_recorder.h"
#include "ui/rich_text/multi_string_parser.h"

namespace tavimor::test {
namespace {

using Texts = std::vector<std::string>;

const engine::TextStyle kStyle{"Arial", 40};

float WidthOf(std::string_view text) { return engine::measureText(text, kStyle).width; }

// The text that is left after each line.
Texts Remainders(std::string_view text, float width) {
    CCMultiStringParser parser;
    parser.parseString(text, kStyle.fontName, kStyle.fontSize, width, engine::kWhite);
    Texts remainders;
    while (parser.cutMultiString()) remainders.push_back(parser.getCurrentText());
    EXPECT_FALSE(parser.isInCut());
    return remainders;
}

// The initials of the fully covered pixels' colours, from left to right, without repeats.
std::string ColorsOf(const engine::Image& line) {
    std::string initials;
    for (int x = 0; x < line.getWidth(); ++x) {
        for (int y = 0; y < line.getHeight(); ++y) {
            const engine::Color4 pixel = line.row(y)[x];
            // Integer division makes a channel 1 only at 255, so the index runs from 0 to 7:
            // yellow gives 4 + 2 + 0 = 6, the Y.
            const char initial = "KBGCRMYW"[pixel.r / 255 * 4 + pixel.g / 255 * 2 + pixel.b / 255];
            if (pixel.a == 255 && !initials.ends_with(initial)) initials += initial;
        }
    }
    return initials;
}

TEST(RichText, MarkupColoursTheTextAndIsNotShown) {
    // A second #c straight after the first is ignored, while #s replaces the colour. An unknown
    // letter such as #x vanishes with its six digits, but a code cut short after a letter stays
    // visible. A backslash with t becomes a space, and bytes that form no UTF-8 are dropped.
    const struct {
        const char* text;
        std::vector<const char*> runs;
        const char* colors;
    } cases[] = {
        {"Plain", {"Plain"}, "W"},
        {"#cFF0000Red#c00FF00Green", {"Red", "Green"}, "RG"},
        {"#cFF0000#c00FF00Text", {"Text"}, "R"},
        {"#cFF0000#s0000FFText", {"Text"}, "B"},
        {"a#lFFFF00Link", {"a", "Link"}, "WY"},
        {"Hi#cFF0000", {"Hi"}, "W"},
        {"Hi#xFF0000", {"Hi"}, "W"},
        {"x#c12", {"x#c12"}, "W"},
        {"#cFF0000#1 of the arena", {"#1 of the arena"}, "R"},
        {"a\\tb\xFF\x80\xE5", {"a b"}, "W"},
    };
    for (const auto& [text, runs, colors] : cases) {
        CCMultiStringParser parser;
        parser.parseString(text, kStyle.fontName, kStyle.fontSize, 1000, engine::kWhite);
        ASSERT_TRUE(parser.cutMultiString()) << text;
        float width = 0;
        for (const char* run : runs) width += WidthOf(run);
        EXPECT_EQ(parser.getTextSize().width, width) << text;
        EXPECT_EQ(ColorsOf(parser.getTextData()), colors) << text;
        EXPECT_FALSE(parser.cutMultiString()) << text;
    }
}

TEST(RichText, BreaksLines) {
    EXPECT_EQ(Remainders("", 100), Texts{});
    EXPECT_EQ(Remainders("#short", 100), Texts{});
    // A written backslash and n break the line, and so do a carriage return and a line feed one by
    // one, so CR LF leaves an empty line between b and c.
    EXPECT_EQ(Remainders("a\\nb\r\nc\n", 100), (Texts{"b\r\nc\n", "\nc\n", "c\n", ""}));
    EXPECT_EQ(Remainders("一二 三四", 150), (Texts{"三四", ""}));
    EXPECT_EQ(Remainders("一二三四", 150), (Texts{"四", ""}));
    // Two characters fill 80 exactly, so the space no longer fits and opens the next line.
    EXPECT_EQ(Remainders("一二 三", 80), (Texts{" 三", ""}));
    // Even a negative width takes one character per line, so the cutting comes to an end.
    for (float tooNarrow : {5.0f, -1.0f}) EXPECT_EQ(Remainders("一二", tooNarrow), (Texts{"二", ""}));

    std::string wide;
    // 26 characters need 1040, and one is left over although the width allows 5000: a line stops
    // at 1024.
    for (int count = 0; count < 1024 / 40 + 1; ++count) wide += "一";
    EXPECT_EQ(Remainders(wide, 5000), (Texts{"一", ""}));
}

TEST(RichText, AChineseDeviceBreaksAnywhere) {
    JavaRecorder java;
    java.results["getCurrentLanguage"] = std::string("ZH");
    EXPECT_EQ(Remainders("一二 三四", 150), (Texts{"四", ""}));
}

TEST(RichText, AWordThatMovesToTheNextLineKeepsItsColours) {
    CCMultiStringParser parser;
    parser.parseString("#cFF0000一 二#c00FF00三四五", kStyle.fontName, kStyle.fontSize, 165, engine::kWhite);
    Texts colors;
    while (parser.cutMultiString()) colors.push_back(ColorsOf(parser.getTextData()));
    // The second character would fit on the first line, but it moves on with its word and is still
    // red there.
    EXPECT_EQ(colors, (Texts{"R", "RG"}));
}

TEST(RichText, AFontThatCannotShowALetterIsReportedAndTheLastLineHeightKept) {
    CCMultiStringParser parser;
    parser.parseString("A", kStyle.fontName, kStyle.fontSize, 0, engine::kWhite);
    const float height = parser.getTextSize().height;
    ASSERT_GT(height, 0);
    ConsoleCapture console;
    parser.parseString("A", kStyle.fontName, 0, 0, engine::kWhite);
    EXPECT_EQ(console.Take(), Out("invalid font file name!\n"));
    EXPECT_EQ(parser.getTextSize().height, height);
}

}  // namespace
}  // namespace tavimor::test
