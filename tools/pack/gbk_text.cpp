#include "pack/gbk_text.h"

#include <fmt/core.h>

#include <algorithm>
#include <iterator>
#include <map>

#include "base/text_encoding.h"
#include "base/utf8.h"

namespace tavimor::pack {
namespace {

// Whether a sequence of the decoder is a character of UTF-8, which the decoder takes more leniently: of 4 bytes at
// most, in its shortest form, and no surrogate or code past U+10FFFF. The GBK of 主窗口 holds a sequence of 4 that is
// none.
bool IsUtf8Character(const Utf8Character& character) {
    constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};  // by the length of the sequence
    const size_t length = character.bytes.size();
    return length > 0 && length < std::size(kLeast) && character.code >= kLeast[length] && character.code <= 0x10FFFF &&
           (character.code < 0xD800 || character.code > 0xDFFF);
}

}  // namespace

std::optional<GbkFault> FindGbkFault(std::string_view utf8) {
    const ConvertedText gbk = ConvertText(utf8, Encoding::Utf8, Encoding::Gbk);
    if (gbk.complete) return std::nullopt;
    const std::string_view bytes = FirstUtf8Character(utf8.substr(gbk.read)).bytes;
    // The decoder is lenient where the converter is not, as with a surrogate.
    const bool isUtf8 = !bytes.empty() && ConvertText(bytes, Encoding::Utf8, Encoding::Utf8).complete;
    return GbkFault{gbk.read, isUtf8 ? std::string(bytes) : ""};
}

std::string DescribeGbkFault(const GbkFault& fault) {
    if (fault.character.empty()) return "is not UTF-8";
    return fmt::format("holds \"{}\" (U+{:04X}), a character that GBK lacks", fault.character,
                       static_cast<uint32_t>(FirstUtf8Character(fault.character).code));
}

bool IsGbkRatherThanUtf8(std::string_view text) {
    size_t outside = 0;
    std::map<std::string_view, size_t> sequences;  // each sequence of more than one byte, with its count
    for (std::string_view rest = text; !rest.empty();) {
        // ASCII, most of a script, is a character of one byte each.
        if (static_cast<unsigned char>(rest.front()) < 0x80) {
            rest.remove_prefix(1);
            continue;
        }
        const Utf8Character character = FirstUtf8Character(rest);
        const size_t length = IsUtf8Character(character) ? character.bytes.size() : 0;
        if (length > 1) ++sequences[character.bytes];
        if (length == 0) ++outside;
        rest.remove_prefix(std::max<size_t>(length, 1));
    }
    // A text that is UTF-8 whole is never said not to be.
    if (outside == 0) return false;
    // A game's text holds no character that GBK lacks, and GBK's pairs often read as one such by chance.
    size_t inCharacters = 0;
    for (const auto& [bytes, count] : sequences)
        (ConvertText(bytes, Encoding::Utf8, Encoding::Gbk).complete ? inCharacters : outside) += bytes.size() * count;
    return outside > inCharacters && ConvertText(text, Encoding::Gbk, Encoding::Utf8).complete;
}

}  // namespace tavimor::pack
