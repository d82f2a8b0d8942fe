#pragma once

#include <optional>
#include <string>
#include <string_view>

// The game's text is GBK, and a game folder's is UTF-8.
namespace tavimor::pack {

// Where a UTF-8 text first has no GBK form.
struct GbkFault {
    size_t offset;          // of the first byte that has none
    std::string character;  // the character that GBK lacks; empty where the text is not UTF-8
};

std::optional<GbkFault> FindGbkFault(std::string_view utf8);

// Said of the text: "is not UTF-8", or "holds "X" (U+XXXX), a character that GBK lacks".
std::string DescribeGbkFault(const GbkFault& fault);

// Whether a text that is not UTF-8 was saved in GBK: it reads as GBK whole, and more of its bytes past ASCII stand
// outside UTF-8 characters, or inside characters that GBK lacks, than inside characters that GBK has, as pairs of GBK
// bytes may read as UTF-8 by chance, mostly as characters that no game's text can hold, such as U+05A4 for 证.
bool IsGbkRatherThanUtf8(std::string_view text);
// Said of such a text, in place of a fault on each of its lines that would not say why.
inline constexpr std::string_view kSavedInGbk = "is not UTF-8 but reads as GBK; save it as UTF-8";

}  // namespace tavimor::pack
