/*
 * Takes a line of types that does not match its names one to one, and looks for the single cell
 * that explains it. CellOf sorts the cases by the number of cells and the place of empty ones, and
 * hands a line one type short to LeftOutType and a line one type long to TooManyAt. Both build
 * each line of types that one change would give and let FitTheTypes judge it against the declared
 * columns and the rows. They do so first by the exact declared types, then by text against number
 * alone. `first` is the table position of the line's first cell, so messages add it to an index.
 */
#include "pack/types_misfit.h"

#include <fmt/core.h>

#include <algorithm>

#include "pack/number_cells.h"
#include "pack/table_fields.h"

namespace tavimor::pack {

FieldRows RowsAfter(TableLines lines) {
    FieldRows rows;
    while (lines.Next() && lines.Kind() == TableLineKind::Data) {
        // A line that is empty or holds tabs alone has no cell to judge the types by, so it is
        // passed over without ending the rows.
        if (lines.Line().find_first_not_of('\t') != std::string_view::npos) rows.push_back(FieldsOf(lines.Line()));
    }
    return rows;
}

std::optional<std::string> TypesMisfit::CellOf(std::string_view line, size_t first, std::span<const std::string> names,
                                               const FieldRows& rows) const {
    std::vector<std::string_view> cells = FieldsOf(line);
    // Counted before the trailing empty cells go, as it tells two slips apart under three names:
    // INT, INT and a last tab has 3 written, so the third column is named as untyped, while INT,
    // INT without that tab has 2 and goes to LeftOutType.
    const size_t written = cells.size();
    while (!cells.empty() && cells.back().empty()) cells.pop_back();
    // With the trailing empty cells gone, an empty cell found here has a type somewhere after it.
    const auto blank = std::ranges::find(cells, std::string_view());
    const auto untyped = [&](size_t column, std::string_view so) {
        return fmt::format("column {}{} has no type; the game leaves out an empty type, so {}", first + column,
                           names[column].empty() ? "" : fmt::format(" ({})", names[column]), so);
    };
    if (blank != cells.end() && cells.size() == names.size()) {
        const auto column = static_cast<size_t>(blank - cells.begin());
        return untyped(column,
                       fmt::format("each column from {} on takes the type of the one after it", first + column));
    }
    // The last types left empty, their tabs kept.
    if (blank == cells.end() && cells.size() < names.size() && written >= names.size())
        return untyped(cells.size(), "the table ends before it");
    if (blank == cells.end() && cells.size() + 1 == names.size()) return LeftOutType(cells, first, names, rows);
    // An empty cell together with a wrong count, or a count off by two or more, is not the work of
    // one cell, so none is named.
    if (blank != cells.end() || cells.size() != names.size() + 1) return std::nullopt;
    // The first type without which all fits, first where each column that the library reads keeps the very type
    // that it reads: of INT INT FLOAT FLOAT, where a FLOAT is doubled, leaving out an INT fits as well, as INT and
    // FLOAT convert into each other, but makes a FLOAT of the second INT.
    for (const bool exactly : {true, false}) {
        for (size_t extra = 0; extra < cells.size(); ++extra) {
            if (const auto cell = TooManyAt(cells, extra, rows, first, exactly))
                return fmt::format("{} is one too many: line {} names {}, and the rows fit the types without it", *cell,
                                   namesLine_, Counted(names.size(), "column"));
        }
    }
    return std::nullopt;
}

std::optional<std::string> TypesMisfit::LeftOutType(std::span<const std::string_view> cells, size_t first,
                                                    std::span<const std::string> names, const FieldRows& rows) const {
    constexpr std::pair<EnumTabEleType, std::string_view> kTypes[] = {
        {EnumTabEleType::Int, "INT"}, {EnumTabEleType::Float, "FLOAT"}, {EnumTabEleType::String, "STRING"}};
    for (const bool exactly : {true, false}) {
        std::vector<std::pair<size_t, size_t>> fits;  // the column and the type
        for (size_t column = 0; column <= cells.size(); ++column) {
            for (size_t kind = 0; kind < std::size(kTypes); ++kind) {
                std::vector<EnumTabEleType> types;
                // Runs one past the last cell, so that the added type can also stand at the end.
                // Each cell must be a word that ColumnTypeNamed knows, as its result is used
                // unchecked.
                for (size_t cell = 0; cell <= cells.size(); ++cell) {
                    if (cell == column) types.push_back(kTypes[kind].first);
                    if (cell < cells.size()) types.push_back(*ColumnTypeNamed(cells[cell]));
                }
                if (FitTheTypes(rows, types, first, exactly)) fits.emplace_back(column, kind);
            }
        }
        // Only when nothing fits exactly is the looser comparison tried; exact fits that disagree
        // end the search below.
        if (fits.empty()) continue;
        const auto [from, kind] = fits.front();
        const size_t to = from + fits.size() - 1;
        // Putting an INT before or after another INT gives the same line, so such places count as
        // one answer. For INT INT under three names, INT may fit at 0, 1 and 2, which gives "one
        // of columns 0 to 2". A fit of another type, or one beyond a different type, makes the
        // answer ambiguous, and nothing is said.
        const bool oneRun = std::ranges::all_of(fits, [&](const auto& fit) {
            const auto [column, other] = fit;
            return other == kind && (column == from || ColumnTypeNamed(cells[column - 1]) == kTypes[kind].first);
        });
        if (!oneRun || fits.back().first != to) return std::nullopt;
        const std::string where = from == to ? fmt::format("column {}{} has", first + from,
                                                           names[from].empty() ? "" : fmt::format(" ({})", names[from]))
                                             : fmt::format("one of columns {} to {} has", first + from, first + to);
        return fmt::format("{} no type: line {} names {}, and the rows fit the types with {} {} there", where,
                           namesLine_, Counted(names.size(), "column"), from == to ? "the type" : "one more",
                           kTypes[kind].second);
    }
    return std::nullopt;
}

std::optional<std::string> TypesMisfit::TooManyAt(std::span<const std::string_view> cells, size_t extra,
                                                  const FieldRows& rows, size_t first, bool exactly) const {
    std::vector<EnumTabEleType> types;
    for (size_t cell = 0; cell < cells.size(); ++cell) {
        if (cell != extra) types.push_back(*ColumnTypeNamed(cells[cell]));
    }
    if (!FitTheTypes(rows, types, first, exactly)) return std::nullopt;
    // Looking to the right is enough: CellOf tries the cells from the left, and an equal one just
    // before would have fitted already. Of INT INT STRING over two columns, the first INT fits as
    // the extra one, and the run is 0 to 1.
    size_t last = extra;
    while (last + 1 < cells.size() && cells[last + 1] == cells[extra]) ++last;
    return last == extra ? fmt::format("the type {} at {}", cells[extra], first + extra)
                         : fmt::format("one of the types {} at {} to {}", cells[extra], first + extra, first + last);
}

bool TypesMisfit::FitTheTypes(const FieldRows& rows, std::span<const EnumTabEleType> types, size_t first,
                              bool exactly) const {
    for (const TableColumnsView& declaration : declarations_) {
        for (const ColumnSpec& column : declaration.columns) {
            // For a column before `first` the subtraction wraps round to a huge number; the next
            // line drops that column, and any past the types, before `at` is used as an index.
            const size_t at = column.position - first;
            if (column.position < first || at >= types.size()) continue;
            if (exactly ? types[at] != column.type : IsText(types[at]) != IsText(column.type)) return false;
        }
    }
    bool full = false;
    for (const std::vector<std::string_view>& row : rows) {
        for (size_t field = types.size(); field < row.size(); ++field) {
            if (!row[field].empty()) return false;
        }
        // Short rows say nothing of the last types, so at least one row must reach them all.
        // Without any rows the answer is false, and no cell is blamed on the declarations alone.
        full = full || row.size() >= types.size();
        for (size_t field = 0; field < std::min(row.size(), types.size()); ++field) {
            if (ReadingAs(types[field], row[field]) != Reading::Holds) return false;
        }
    }
    return full;
}

}  // namespace tavimor::pack
