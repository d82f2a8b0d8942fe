#pragma once

#include <fmt/format.h>

#include <ranges>
#include <string>
#include <string_view>
#include <vector>

namespace tavimor::test {

// The lines of a table's text, each of its fields, the empty ones too.
using TableText = std::vector<std::vector<std::string>>;

inline TableText FieldsOfTable(std::string_view text) {
    TableText lines;
    for (const auto line : std::views::split(text, '\n')) {
        lines.emplace_back();
        for (const auto field : std::views::split(line, '\t')) lines.back().emplace_back(field.begin(), field.end());
    }
    return lines;
}

inline std::string TextOfTable(const TableText& lines) {
    std::vector<std::string> joined;
    for (const std::vector<std::string>& line : lines) joined.push_back(fmt::format("{}", fmt::join(line, "\t")));
    return fmt::format("{}", fmt::join(joined, "\n"));
}

}  // namespace tavimor::test
