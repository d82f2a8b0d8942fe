#pragma once

#include <string_view>

namespace tavimor {

constexpr std::string_view GetClientVersion() { return "2.1.7"; }

}  // namespace tavimor
