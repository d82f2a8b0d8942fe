/*
 * Turns text into numbers and numbers into text without regard to the process locale. Integers
 * share one template built on from_chars, while floating point goes through strtod with a fixed
 * "C" locale. PlainNumberScope lends that same locale to other code on the thread.
 */
#include "base/value_cast.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <clocale>
#include <cstdlib>
#include <limits>

namespace tavimor {
namespace {

// The JVM switches the process to the user's locale, whose decimal mark may be a comma.
locale_t PlainLocale() {
    // Created once, at first use, and never freed, so any scope may still refer to it.
    static const locale_t plain = newlocale(LC_ALL_MASK, "C", nullptr);
    return plain;
}

}  // namespace

// uselocale acts on the calling thread alone, so a scope must end on the thread that began it, and
// nested scopes in reverse order.
PlainNumberScope::PlainNumberScope() : previous_(uselocale(PlainLocale())) {}
PlainNumberScope::~PlainNumberScope() { uselocale(previous_); }

}  // namespace tavimor

namespace tavimor::CValueCast {
namespace {

template <typename Integer>
Integer ReadInteger(std::string_view text) {
    using Limits = std::numeric_limits<Integer>;
    // For blank text the search gives npos, which min turns into the whole length.
    text.remove_prefix(std::min(text.find_first_not_of(" \t\n\v\f\r"), text.size()));
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) text.remove_prefix(1);

    uint64_t magnitude = 0;
    // from_chars takes no plus sign, and no minus for an unsigned type, hence the sign handling
    // above. Without digits the magnitude stays 0.
    const auto read = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    // "-2147483648" as int32_t also lands here, its magnitude being one above the maximum, and the
    // minimum returned is exactly its value.
    if (read.ec == std::errc::result_out_of_range || magnitude > static_cast<uint64_t>(Limits::max())) {
        return negative && Limits::is_signed ? Limits::min() : Limits::max();
    }
    // "-1" as uint32_t becomes 0 - 1 in 64 bits, cut down to 4294967295.
    return static_cast<Integer>(negative ? 0 - magnitude : magnitude);
}

}  // namespace

std::string valueToStr(double value) { return fmt::format("{:f}", value); }

int32_t strToInt(std::string_view text) { return ReadInteger<int32_t>(text); }
uint32_t strToUint(std::string_view text) { return ReadInteger<uint32_t>(text); }
int64_t strToInt64(std::string_view text) { return ReadInteger<int64_t>(text); }
uint64_t strToUint64(std::string_view text) { return ReadInteger<uint64_t>(text); }
float strToFloat(std::string_view text) { return static_cast<float>(strToDouble(text)); }
bool strToBool(std::string_view text) { return strToInt(text) != 0; }

// The copy supplies the terminating zero that strtod needs and a string_view may lack.
double strToDouble(std::string_view text) { return strtod_l(std::string(text).c_str(), nullptr, PlainLocale()); }

}  // namespace tavimor::CValueCast
