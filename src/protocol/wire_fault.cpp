/*
 * Builds the one-line error of a failed read or write. Set or SetOverBound records the reason at
 * the spot; then, as the nested field lists return, WithinField and WithinElement each put one
 * step in front of the path. Result joins the two.
 */
#include "protocol/wire_fault.h"

#include <fmt/core.h>

namespace tavimor {
namespace {

constexpr std::string_view kThis = "this->";

// One entry of a comma-separated list; commas inside brackets separate nothing.
std::string_view EntryAt(std::string_view list, size_t position) {
    // For "result, List<uint8_t>(cards, 5)" and position 1, the first comma lowers position to 0
    // and moves start to "List". The comma in the brackets is passed over, and the loop ends with
    // the rest of the list as the entry.
    size_t start = 0;
    int depth = 0;
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i] == '(' || list[i] == '<') ++depth;
        if (list[i] == ')' || (list[i] == '>' && list[i - 1] != '-')) --depth;
        if (list[i] != ',' || depth > 0) continue;
        if (position-- == 0) return list.substr(start, i - start);
        start = list.find_first_not_of(' ', i + 1);
    }
    return list.substr(start);
}

// "List<uint8_t>(cards, 5)" is about "cards".
std::string_view FieldName(std::string_view entry) {
    if (entry.starts_with(kThis)) entry.remove_prefix(kThis.size());
    const size_t open = entry.find('(');
    // A form without an argument, such as "Unread<4>()", has no field to name and is given whole.
    if (open == std::string_view::npos || entry[open + 1] == ')') return entry;
    entry.remove_prefix(open + 1);
    return entry.substr(0, entry.find_first_of(",)"));
}

}  // namespace

void WireFault::Set(size_t offset, const char* problem) {
    offset_ = offset;
    problem_ = problem;
}

void WireFault::SetOverBound(size_t offset, size_t count, size_t bound) {
    offset_ = offset;
    problem_ = fmt::format("{} is over the bound of {}", count, bound);
}

void WireFault::WithinField(const char* fieldList, size_t position) {
    Prepend(FieldName(EntryAt(fieldList, position)));
}

void WireFault::WithinElement(size_t index) { Prepend(fmt::format("[{}]", index)); }

WireResult WireFault::Result() const {
    // An empty problem_ is what marks success, so a fault must never be set with an empty text.
    if (problem_.empty()) return {};
    return {fmt::format("{} at byte {}: {}", path_.empty() ? "end" : path_, offset_, problem_)};
}

void WireFault::Prepend(std::string_view step) {
    // Steps arrive innermost first: "level", then "[3]" gives "[3].level", then "cards" gives
    // "cards[3].level". An index gets no dot before it.
    if (!path_.empty() && path_.front() != '[') path_.insert(0, ".");
    path_.insert(0, step);
}

}  // namespace tavimor
