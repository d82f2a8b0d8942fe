#pragma once

#include <concepts>
#include <cstdint>
#include <iterator>
#include <limits>
#include <type_traits>
#include <utility>

// Arithmetic and indexing that stay defined whatever a script, a table or the server hands us.
namespace tavimor {

// Drops the fraction and keeps the low bits, so 4294967295.0 is -1 as an int32_t. NaN gives 0; a value beyond 64 bits
// counts as the nearest that fits.
template <std::integral T = int32_t>
constexpr T TruncateTo(double value) {
    constexpr double kTwoTo63 = 9223372036854775808.0;
    if (value >= -kTwoTo63 && value < kTwoTo63) return static_cast<T>(static_cast<int64_t>(value));
    if (value >= 2 * kTwoTo63) return static_cast<T>(std::numeric_limits<uint64_t>::max());
    if (value > 0) return static_cast<T>(static_cast<uint64_t>(value));
    return value < 0 ? static_cast<T>(std::numeric_limits<int64_t>::min()) : T{0};
}

// Drops the fraction and stops at the type's limits. NaN gives 0.
template <std::integral T = int32_t>
constexpr T SaturateTo(double value) {
    using Limits = std::numeric_limits<T>;
    if (value >= static_cast<double>(Limits::max())) return Limits::max();
    if (value <= static_cast<double>(Limits::min())) return Limits::min();
    return TruncateTo<T>(value);
}

// Two's-complement arithmetic in the type of the first operand.
template <std::integral T>
constexpr T WrappingAdd(T a, std::integral auto b) {
    return static_cast<T>(static_cast<uint64_t>(a) + static_cast<uint64_t>(b));
}

template <std::integral T>
constexpr T WrappingSub(T a, std::integral auto b) {
    return static_cast<T>(static_cast<uint64_t>(a) - static_cast<uint64_t>(b));
}

template <std::integral T>
constexpr T WrappingMul(T a, std::integral auto b) {
    return static_cast<T>(static_cast<uint64_t>(a) * static_cast<uint64_t>(b));
}

// The element at an index that may lie outside the list; null when it does.
template <class List>
constexpr auto ElementAt(List& list, std::integral auto index) -> decltype(std::data(list)) {
    const bool inside = std::cmp_greater_equal(+index, 0) && std::cmp_less(+index, std::size(list));
    return inside ? std::data(list) + index : nullptr;
}

// A copy of that element; 0, or whatever else the type starts as, outside the list.
constexpr auto ValueAt(const auto& list, std::integral auto index) {
    const auto* element = ElementAt(list, index);
    return element ? *element : std::remove_cvref_t<decltype(*element)>{};
}

// A list's size as scripts and messages count.
constexpr int32_t CountOf(const auto& list) { return static_cast<int32_t>(std::size(list)); }

}  // namespace tavimor
