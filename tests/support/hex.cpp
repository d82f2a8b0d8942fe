/*
 * Strips white space from hand-written hex digits, decodes the rest, and fails a check if they are
 * not valid hex.
 */
#include "support/hex.h"

#include <cctype>
#include <string>

#include "base/check.h"

namespace tavimor::test {

Bytes Hex(std::string_view digits) {
    std::string compact(digits);
    std::erase_if(compact, [](unsigned char c) { return std::isspace(c); });
    const std::optional<Bytes> bytes = FromHex(compact);
    TAVIMOR_CHECK(bytes.has_value());
    return *bytes;
}

}  // namespace tavimor::test
