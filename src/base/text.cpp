/*
 * Works on text byte by byte, without a locale. The two conversions cut their input at the first
 * zero byte and leave the rest to ConvertText; the other functions count, split or edit the bytes
 * themselves.
 */
#include "base/text.h"

#include <algorithm>

#include "base/text_encoding.h"

namespace tavimor::CMethod {
namespace {

std::string_view UpToZero(std::string_view text) { return text.substr(0, text.find('\0')); }

bool IsContinuation(char byte) { return (byte & 0xC0) == 0x80; }

void ShiftLetters(std::string& text, char fromA, char toA) {
    for (char& c : text) {
        if (c >= fromA && c <= fromA + ('z' - 'a')) c = static_cast<char>(c - fromA + toA);
    }
}

}  // namespace

std::string mbcs_to_utf8(std::string_view gbk) {
    return ConvertText(UpToZero(gbk), Encoding::Gbk, Encoding::Utf8).text;
}

std::string utf8_to_mbcs(std::string_view utf8) {
    return ConvertText(UpToZero(utf8), Encoding::Utf8, Encoding::Gbk).text;
}

void mbcs_to_utf8(std::string_view gbk, std::string& out) {
    if (!gbk.empty()) out = mbcs_to_utf8(gbk);
}

void utf8_to_mbcs(std::string_view utf8, std::string& out) {
    if (!utf8.empty()) out = utf8_to_mbcs(utf8);
}

int getWideCountFromUtf8(std::string_view utf8) {
    int width = 0;
    size_t positionInCharacter = 1;
    for (char byte : UpToZero(utf8)) {
        positionInCharacter = IsContinuation(byte) ? positionInCharacter + 1 : 1;
        // Counts a lead byte and its first continuation byte, but no later ones. The three bytes
        // E4 B8 AD have positions 1, 2 and 3 and add 2; an ASCII letter adds 1.
        if (positionInCharacter <= 2) ++width;
    }
    return width;
}

void splitString(std::string_view text, std::vector<std::string>& pieces, char delimiter, char otherDelimiter) {
    for (size_t start = 0; start < text.size();) {
        size_t end = start;
        while (end < text.size() && text[end] != delimiter && text[end] != otherDelimiter) ++end;
        pieces.emplace_back(text.substr(start, end - start));
        // Steps over the delimiter. "a,,b," split at commas gives "a", "" and "b": after the last
        // comma `start` equals the size and the loop ends.
        start = end + 1;
    }
}

void ConverToLowercase(std::string& text) { ShiftLetters(text, 'A', 'a'); }

void ConverToUppercase(std::string& text) { ShiftLetters(text, 'a', 'A'); }

std::string removeReturnChar(std::string text) {
    std::erase(text, '\n');
    return text;
}

void removeString(std::string& text, std::string_view part) {
    if (part.empty()) return;
    std::string kept;
    for (char c : text) {
        kept += c;
        // Only the byte just added can complete a match, so testing the end is enough, and bytes
        // kept earlier can join later ones. Removing "ab" from "aabb" goes "a", "aab" to "a", then
        // "ab" to nothing.
        if (kept.ends_with(part)) kept.resize(kept.size() - part.size());
    }
    // `text` is replaced only here, so `part` may be a view into it while the loop runs.
    text = std::move(kept);
}

bool GetDirFile(std::string_view folder, std::vector<std::string>&) { return !folder.empty(); }

}  // namespace tavimor::CMethod
