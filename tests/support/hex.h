#pragma once

#include <string_view>

#include "base/bytes.h"

namespace tavimor::test {

// Bytes written by hand: Hex("01 ff 0a00"). White space is ignored.
Bytes Hex(std::string_view digits);

}  // namespace tavimor::test
