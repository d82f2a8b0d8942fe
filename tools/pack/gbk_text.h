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

}  // namespace tavimor::pack
