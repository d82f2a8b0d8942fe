/*
 * Walks UTF-8 text one character at a time, forwards by the length that a lead byte announces and
 * backwards by skipping continuation bytes. The views handed out point into the caller's text,
 * which must outlive them.
 */
#include "base/utf8.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace tavimor {
namespace {

constexpr size_t kLongestSequence = 6;

// 0 when no complete sequence starts the text.
size_t SequenceLength(std::string_view text) {
    // The leading one bits give the length: 0xE2 is 11100010, so three bytes. Reading text[0]
    // requires a text that is not empty.
    const auto length = static_cast<size_t>(std::countl_one(static_cast<uint8_t>(text[0])));
    if (length == 0) return 1;
    // A single leading one marks a continuation byte, which cannot start a character.
    if (length == 1 || length > std::min(kLongestSequence, text.size())) return 0;
    return std::all_of(text.begin() + 1, text.begin() + length, IsUtf8Continuation) ? length : 0;
}

char32_t CodeOf(std::string_view sequence) {
    // The shift masks off the length bits: for three bytes 0xFF becomes 0x1F, and 0xE2 leaves 2.
    char32_t code = static_cast<uint8_t>(sequence[0]) & (0xFFu >> sequence.size());
    for (char byte : sequence.substr(1)) code = code << 6 | (byte & 0x3F);
    return code;
}

}  // namespace

Utf8Character FirstUtf8Character(std::string_view text) {
    const std::string_view sequence = text.substr(0, text.empty() ? 0 : SequenceLength(text));
    return {sequence.empty() ? 0 : CodeOf(sequence), sequence};
}

std::vector<Utf8Character> DecodeUtf8(std::string_view text) {
    std::vector<Utf8Character> characters;
    while (!text.empty()) {
        const Utf8Character first = FirstUtf8Character(text);
        if (!first.bytes.empty()) characters.push_back(first);
        // Going on by at least one byte keeps the loop from standing still on a malformed one.
        text.remove_prefix(std::max<size_t>(first.bytes.size(), 1));
    }
    return characters;
}

std::string_view DropLastUtf8(std::string_view text) {
    while (!text.empty() && IsUtf8Continuation(text.back())) text.remove_suffix(1);
    if (!text.empty()) text.remove_suffix(1);
    return text;
}

}  // namespace tavimor
