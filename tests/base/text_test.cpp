/*
 * Checks text helpers: conversion between GBK and UTF-8, the ASCII test, widths, splitting, case,
 * file names and numbers written as text. Several helpers that fill an argument are given one that
 * already holds something, which shows whether they append, edit or leave it alone.
 */
#include "base/text.h"

#include <gmock/gmock.h>

#include "base/file_names.h"
#include "base/text_encoding.h"
#include "base/value_cast.h"

namespace tavimor {
namespace {

using namespace std::string_view_literals;
using namespace CMethod;
using namespace CValueCast;
using testing::ElementsAre;

TEST(Text, ConversionsStopAtAFaultAndIgnoreEmptyInput) {
    EXPECT_EQ(mbcs_to_utf8("a\xD6\xD0\xCE\xC4"), "a中文");
    // 0x81 opens a two-byte GBK character that 0x20 can't complete, so the valid pair after it is
    // dropped too.
    EXPECT_EQ(mbcs_to_utf8("\xD6\xD0\x81\x20\xCE\xC4"), "中");
    EXPECT_EQ(utf8_to_mbcs("中\0文"sv), "\xD6\xD0");

    std::string kept = "kept";
    mbcs_to_utf8("", kept);
    utf8_to_mbcs("", kept);
    EXPECT_EQ(kept, "kept");
}

// A byte outside ASCII is found wherever it stands, at either edge of a block of bytes that are looked at together.
TEST(Text, AsciiIsTextWithoutAByteAbove0x7F) {
    for (const size_t size : {0, 1, 63, 64, 65, 127, 128, 129, 200}) {
        const std::string ascii(size, '\x7F');
        EXPECT_TRUE(IsAscii(ascii)) << size;
        for (size_t at = 0; at < size; ++at) {
            std::string text = ascii;
            text[at] = '\x80';
            EXPECT_FALSE(IsAscii(text)) << size << " " << at;
        }
    }
}

TEST(Text, WidthIsThatOfGbk) {
    EXPECT_EQ(getWideCountFromUtf8(""), 0);
    // Three ASCII letters count 1 each and two Chinese characters 2 each: 3 + 4 = 7.
    EXPECT_EQ(getWideCountFromUtf8("abc中文"), 7);
    EXPECT_EQ(getWideCountFromUtf8("é😀"), 4);
}

TEST(Text, SplittingKeepsEmptyPiecesButNoTrailingOne) {
    std::vector<std::string> pieces;
    splitString("", pieces, '|');
    splitString("|a|b||c|", pieces, '|');
    splitString("d,e", pieces, '|', ',');
    EXPECT_THAT(pieces, ElementsAre("", "a", "b", "", "c", "d", "e"));
}

TEST(Text, RemovalsAndCase) {
    std::string text = "XaabbY\xC4\xE3";
    // Taking ab out of XaabbY leaves XabY, and the pair formed by that must go as well to reach
    // XY.
    removeString(text, "ab");
    removeString(text, "");
    ConverToLowercase(text);
    EXPECT_EQ(text, "xy\xC4\xE3");
    ConverToUppercase(text);
    EXPECT_EQ(text, "XY\xC4\xE3");
    EXPECT_EQ(removeReturnChar("a\r\nb\n"), "a\rb");
}

TEST(Text, FileNames) {
    std::string folder = "untouched";
    EXPECT_EQ(StripFolderAndExtension("plain", &folder), "plain");
    EXPECT_EQ(folder, "untouched");
    // Both kinds of slash end a folder, and only the last dot of the name starts the extension, so
    // a.b stays.
    EXPECT_EQ(StripFolderAndExtension("ui.d/icons\\a.b.png", &folder), "a.b");
    EXPECT_EQ(folder, "ui.d/icons\\");

    std::vector<std::string> listed = {"kept"};
    EXPECT_FALSE(GetDirFile("", listed));
    EXPECT_TRUE(GetDirFile("ui", listed));
    EXPECT_THAT(listed, ElementsAre("kept"));
}

TEST(ValueCast, WritesAndReadsLeadingNumbers) {
    EXPECT_EQ(valueToStr(true), "1");
    EXPECT_EQ(valueToStr('x'), "x");
    EXPECT_EQ(valueToStr("text"), "text");
    EXPECT_EQ(valueToStr(1.5f), "1.500000");

    EXPECT_EQ(strToInt(" +12abc"), 12);
    EXPECT_EQ(strToInt("abc"), 0);
    EXPECT_EQ(strToInt("-2147483648"), INT32_MIN);
    EXPECT_EQ(strToInt("99999999999999999999999"), INT32_MAX);
    // -1 wraps round to 2^32 - 1, while the too long number above stops at the limit.
    EXPECT_EQ(strToUint("-1"), UINT32_MAX);
    EXPECT_EQ(strToInt64("-5000000000"), -5000000000);
    EXPECT_EQ(strToFloat("1.5x"), 1.5f);
    EXPECT_TRUE(strToBool("2"));
}

}  // namespace
}  // namespace tavimor
