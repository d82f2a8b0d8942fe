#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "resources/table_columns.h"
#include "resources/table_lines.h"

// The one cell of a line of types that makes its types more or fewer than the names of the line above it.
namespace tavimor::pack {

using FieldRows = std::vector<std::vector<std::string_view>>;

// The fields of the rows that follow a line of types, up to the next line of another kind.
FieldRows RowsAfter(TableLines lines);

// Against what the library reads of the table, by its declarations, with the line of names at `namesLine`.
class TypesMisfit {
public:
    TypesMisfit(std::span<const TableColumnsView> declarations, int namesLine)
        : declarations_(declarations), namesLine_(namesLine) {}

    // The cell of a line of types that makes its types more or fewer than its names, where one does: an empty one,
    // which the game leaves out, so that every column after it takes the type of the next, or the table ends before
    // it, or one type too many, without which the rows below fit their types and the library reads each column as it
    // is typed, or one left out, with which they do.
    std::optional<std::string> CellOf(std::string_view line, size_t first, std::span<const std::string> names,
                                      const FieldRows& rows) const;

private:
    // The column whose type a line of one type fewer than its names has left out, where the rows fit the types with
    // one there, first where each column that the library reads keeps the very type that it reads, and only where
    // all that fit are one type put in before or among those of its kind, as then they give the same columns.
    std::optional<std::string> LeftOutType(std::span<const std::string_view> cells, size_t first,
                                           std::span<const std::string> names, const FieldRows& rows) const;
    // "the type INT at 3" or "one of the types INT at 3 to 4", where the rows fit the types without the one at
    // `extra`, and those of its kind beside it, of which any may be the one.
    std::optional<std::string> TooManyAt(std::span<const std::string_view> cells, size_t extra, const FieldRows& rows,
                                         size_t first, bool exactly) const;
    // Whether the rows have as many fields as the types, or fewer, but for empty ones past them, one row as many, and
    // each field fits its type and each column that the library reads is a text or a number as it reads it, or,
    // `exactly`, of the very type that it reads.
    bool FitTheTypes(const FieldRows& rows, std::span<const EnumTabEleType> types, size_t first, bool exactly) const;

    std::span<const TableColumnsView> declarations_;
    int namesLine_;
};

}  // namespace tavimor::pack
