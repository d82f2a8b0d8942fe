#pragma once

#include <string_view>
#include <vector>

namespace tavimor {

struct Utf8Character {
    char32_t code;
    std::string_view bytes;  // inside the decoded text
};

constexpr bool IsUtf8Continuation(char byte) { return (byte & 0xC0) == 0x80; }

// Its bytes are empty when no complete sequence starts the text.
Utf8Character FirstUtf8Character(std::string_view text);

// Bytes that belong to no complete sequence are skipped.
std::vector<Utf8Character> DecodeUtf8(std::string_view text);

// The text without its last character.
std::string_view DropLastUtf8(std::string_view text);

}  // namespace tavimor
