#pragma once

#include <string>
#include <string_view>

// Text inside the game is GBK; the engine, Java and the web services speak UTF-8. Usable from any thread.
namespace tavimor {

enum class Encoding { Gbk, Utf8 };

struct ConvertedText {
    // Everything before the first character that is malformed or that the target encoding lacks.
    std::string text;
    bool complete = false;
    size_t read = 0;  // the bytes of the input before that character
};

// What some editors put at the start of a UTF-8 file; it is no part of the text.
inline constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

// ASCII reads the same in GBK and UTF-8. The bytes are looked at a block at a time, with no branch for each, which a
// compiler makes into a few vector steps.
constexpr bool IsAscii(std::string_view text) {
    constexpr size_t kBlock = 64;
    const auto highBits = [](std::string_view bytes) {
        unsigned char any = 0;
        for (const char byte : bytes) any |= static_cast<unsigned char>(byte);
        return any & 0x80;
    };
    for (; text.size() > kBlock; text.remove_prefix(kBlock)) {
        if (highBits(text.substr(0, kBlock))) return false;
    }
    return !highBits(text);
}

ConvertedText ConvertText(std::string_view text, Encoding from, Encoding to);

// Whether the byte begins a GBK character of two bytes, whose second byte may be ASCII, a backslash among others.
constexpr bool IsGbkLeadByte(char byte) {
    return static_cast<unsigned char>(byte) >= 0x81 && static_cast<unsigned char>(byte) <= 0xFE;
}

}  // namespace tavimor
