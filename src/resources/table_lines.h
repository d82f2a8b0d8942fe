#pragma once

#include <optional>
#include <string_view>

#include "resources/table.h"

namespace tavimor {

inline constexpr std::string_view kTableHeaderMark = "##id";

enum class TableLineKind { Ignored, Comment, Header, Types, Data };

// Walks the lines of a table text, telling the kind of each.
//
// LF, CR, CR LF and LF CR each end a line. "##id" begins a header and any other "#" a comment.
// Stored tables rely on two oddities: a plain first line is ignored, and the plain line after a
// comment is a type line again, even among the data.
class TableLines {
public:
    explicit TableLines(std::string_view text) : rest_(text) {}

    // Moves to the next line; false at the end.
    bool Next();

    std::string_view Line() const { return line_; }
    TableLineKind Kind() const { return kind_; }
    int Number() const { return number_; }  // from 1

private:
    TableLineKind KindOfLine() const;

    std::string_view rest_;
    std::string_view line_;
    TableLineKind kind_ = TableLineKind::Ignored;
    int number_ = 0;
};

// Cuts the first field and its tab off the line.
std::string_view TakeTableField(std::string_view& line);

// Nothing for a word that names no type.
std::optional<EnumTabEleType> ColumnTypeNamed(std::string_view word);

}  // namespace tavimor
