#pragma once

#include <string>
#include <string_view>
#include <vector>

// Small operations on game text. The members that need a higher layer are declared there:
// GetBufferMD5 in crypto/digest.h, colorFromString and GetLocalLanguage in resources/ui_text.h.
namespace tavimor::CMethod {

// Each converts up to the first zero byte or invalid sequence. An empty input leaves `out` as it is.
void mbcs_to_utf8(std::string_view gbk, std::string& out);
void utf8_to_mbcs(std::string_view utf8, std::string& out);

// The same as values, with an empty result for an empty input.
std::string mbcs_to_utf8(std::string_view gbk);
std::string utf8_to_mbcs(std::string_view utf8);

// The bytes that a UTF-8 text takes in GBK: 1 for an ASCII character, 2 for any other.
int getWideCountFromUtf8(std::string_view utf8);

// Stands for "no second delimiter": the byte occurs in neither GBK nor UTF-8.
inline constexpr char kNoDelimiter = '\xFF';

// Appends the pieces between delimiters, empty ones too, but none after a trailing delimiter.
void splitString(std::string_view text, std::vector<std::string>& pieces, char delimiter,
                 char otherDelimiter = kNoDelimiter);

// Only ASCII letters change.
void ConverToLowercase(std::string& text);
void ConverToUppercase(std::string& text);
inline std::string LowercaseCopy(std::string text) {
    ConverToLowercase(text);
    return text;
}

// True for an empty text too.
inline bool IsAllDigits(std::string_view text) { return text.find_first_not_of("0123456789") == text.npos; }

// Drops line feeds; carriage returns stay.
std::string removeReturnChar(std::string text);

// Erases `part` until it no longer occurs, also where an erasure forms it anew.
void removeString(std::string& text, std::string_view part);

// Folders cannot be listed on this platform: `names` stays as it is.
bool GetDirFile(std::string_view folder, std::vector<std::string>& names);

}  // namespace tavimor::CMethod
