/*
 * Splits a table text into lines, judging each by its start, its number and the kind of the line
 * before, and cuts lines into fields.
 */
#include "resources/table_lines.h"

#include <algorithm>

namespace tavimor {

bool TableLines::Next() {
    if (rest_.empty()) return false;
    line_ = {rest_.begin(), std::find_if(rest_.begin(), rest_.end(), [](char c) { return c == '\n' || c == '\r'; })};
    rest_.remove_prefix(line_.size());
    // Two equal breaks, as in "\n\n", are not a pair: they enclose an empty line.
    const size_t breakSize = rest_.starts_with("\r\n") || rest_.starts_with("\n\r") ? 2 : 1;
    rest_.remove_prefix(std::min(breakSize, rest_.size()));
    ++number_;
    // KindOfLine still sees the previous line's kind in kind_, but already the new number.
    kind_ = KindOfLine();
    return true;
}

TableLineKind TableLines::KindOfLine() const {
    if (line_.starts_with(kTableHeaderMark)) return TableLineKind::Header;
    if (line_.starts_with('#')) return TableLineKind::Comment;
    if (number_ == 1) return TableLineKind::Ignored;
    const bool followsTypes = kind_ == TableLineKind::Types || kind_ == TableLineKind::Data;
    return followsTypes ? TableLineKind::Data : TableLineKind::Types;
}

std::string_view TakeTableField(std::string_view& line) {
    const std::string_view field = line.substr(0, line.find('\t'));
    // After "a\t" nothing is left, so callers that loop until the line is empty see no trailing
    // empty field.
    line.remove_prefix(std::min(field.size() + 1, line.size()));
    return field;
}

std::optional<EnumTabEleType> ColumnTypeNamed(std::string_view word) {
    if (word == "INT" || word == "int") return EnumTabEleType::Int;
    if (word == "FLOAT" || word == "float") return EnumTabEleType::Float;
    if (word == "STRING" || word == "string") return EnumTabEleType::String;
    return std::nullopt;
}

}  // namespace tavimor
