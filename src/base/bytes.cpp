/*
 * Converts bytes to hex text and back, two digits a byte with the high half first.
 */
#include "base/bytes.h"

#include <charconv>

namespace tavimor {

std::string ToHex(ByteView bytes, LetterCase letters) {
    const char* digits = letters == LetterCase::Upper ? "0123456789ABCDEF" : "0123456789abcdef";
    std::string text;
    text.reserve(bytes.size() * 2);
    for (const uint8_t byte : bytes) {
        text += digits[byte >> 4];
        text += digits[byte & 0xF];
    }
    return text;
}

std::optional<Bytes> FromHex(std::string_view digits) {
    if (digits.size() % 2 != 0) return std::nullopt;
    Bytes bytes(digits.size() / 2);
    for (size_t i = 0; i < bytes.size(); ++i) {
        const char* pair = digits.data() + i * 2;
        // from_chars stops at the first character that is no hex digit, so "1g" ends one short and
        // is refused. Two digits reach at most 0xFF, which always fits.
        if (std::from_chars(pair, pair + 2, bytes[i], 16).ptr != pair + 2) return std::nullopt;
    }
    return bytes;
}

}  // namespace tavimor
