/*
 * Judges a table cell by reading it twice: strictly, as the number that its text says, and with
 * the game's own reader, whose result must agree. The strict reading comes first, and a cell that
 * fails it is never given to the game's reader. ReadingAs picks the check by column type, and the
 * other two functions word the outcome for a message.
 */
#include "pack/number_cells.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <limits>

namespace tavimor::pack {
namespace {

// As the C library's readers skip it.
constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";

struct Said {
    Reading reading;  // Holds where the field says a number
    double number = 0;
};

// The number that the whole field says, but white space at either end: one sign, decimal digits, a fraction and an
// exponent. "inf", "nan" and "0x10" say none, and a number past a double's range is out of range.
Said Says(std::string_view field) {
    const size_t first = field.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos) return {Reading::Not};
    field = field.substr(first, field.find_last_not_of(kWhiteSpace) + 1 - first);
    const bool negative = field.starts_with('-');
    if (negative || field.starts_with('+')) field.remove_prefix(1);
    // Refuses "inf", "nan" and a second sign as in "+-5", which from_chars would otherwise accept
    // in whole or in part.
    if (field.empty() || (field[0] != '.' && (field[0] < '0' || field[0] > '9'))) return {Reading::Not};
    double number = 0;
    const auto read = std::from_chars(field.data(), field.data() + field.size(), number);
    // Tested before the range, so that trailing text makes "1e999x" no number rather than one out
    // of range.
    if (read.ptr != field.data() + field.size()) return {Reading::Not};
    if (read.ec == std::errc::result_out_of_range) return {Reading::OutOfRange};
    if (read.ec != std::errc()) return {Reading::Not};
    return {Reading::Holds, negative ? -number : number};
}

Reading IntReading(std::string_view field) {
    const Said said = Says(field);
    if (said.reading != Reading::Holds) return said.reading;
    if (said.number == ReadIntCell(field)) return Reading::Holds;
    using Limits = std::numeric_limits<int32_t>;
    // Only a whole number can be out of range: "3000000000" is, while "3.5" and "1e3", read as 3
    // and 1, are simply not integers.
    const bool whole = said.number == std::trunc(said.number);
    return whole && (said.number < Limits::min() || said.number > Limits::max()) ? Reading::OutOfRange : Reading::Not;
}

Reading FloatReading(std::string_view field) {
    const Said said = Says(field);
    if (said.reading != Reading::Holds) return said.reading;
    const auto nearest = static_cast<float>(said.number);
    // "1e39" turns infinite and "1e-50" turns 0, while a written 0 passes.
    if (!std::isfinite(nearest) || (nearest == 0 && said.number != 0)) return Reading::OutOfRange;
    // Compared as floats, since the double for "0.1" differs from the float nearest to it.
    return ReadFloatCell(field) == nearest ? Reading::Holds : Reading::Not;
}

}  // namespace

Reading ReadingAs(EnumTabEleType type, std::string_view field) {
    if (field.empty() || type == EnumTabEleType::String) return Reading::Holds;
    return type == EnumTabEleType::Int ? IntReading(field) : FloatReading(field);
}

std::string MissedKind(EnumTabEleType type, Reading reading) {
    const bool isInt = type == EnumTabEleType::Int;
    if (reading == Reading::Not) return isInt ? "not an integer" : "not a number";
    using Int = std::numeric_limits<int32_t>;
    using Float = std::numeric_limits<float>;
    return isInt ? fmt::format("out of the range of an integer ({} to {})", Int::min(), Int::max())
                 : fmt::format("out of the range of a number ({:.2g} to {:.2g} in size, or 0)", Float::denorm_min(),
                               Float::max());
}

// For number columns: every type but Int goes through the float reader.
std::string GameReads(EnumTabEleType type, std::string_view field) {
    if (type == EnumTabEleType::Int) return fmt::format("{}", ReadIntCell(field));
    return fmt::format("{}", ReadFloatCell(field));
}

}  // namespace tavimor::pack
