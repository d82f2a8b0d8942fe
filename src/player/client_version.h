/*
 * Gives the version as four numbers and as text without the fourth.
 */
#pragma once

#include <array>
#include <string_view>

namespace tavimor {

inline constexpr std::array kClientVersionNumbers{2, 1, 7, 0};

constexpr std::string_view GetClientVersion() { return "2.1.7"; }

}  // namespace tavimor
