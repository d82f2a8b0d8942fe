#include "pack/reference_check.h"

#include <fmt/format.h>

#include <set>
#include <string_view>
#include <utility>

#include "core/number_list.h"
#include "core/table_columns.h"
#include "resources/table.h"

namespace tavimor::pack {
namespace {

// Shown in a line, of all the ids that lead nowhere.
constexpr size_t kShownIds = 3;

struct Rows {
    LoadTable table;
    const std::vector<int>& lines;
};

Rows RowsOf(const ConvertedTable& converted) {
    Rows rows{{}, converted.rowLines};
    rows.table.ReadText(converted.text);
    return rows;
}

// The ids under which the game finds the table's rows; none for a table that the folder leaves out.
std::set<int32_t> IdsIn(const ReadTables& tables, std::string_view file) {
    std::set<int32_t> ids;
    const auto found = tables.find(std::string(file));
    if (found == tables.end()) return ids;
    const Rows rows = RowsOf(found->second.second);
    for (int index = 0; index < rows.table.GetRecordsNum(); ++index)
        ids.insert(rows.table.GetFieldDataByLine(index).Id());
    return ids;
}

// The ids that the row's cell names, as the library reads them.
std::vector<int32_t> NamedIds(const TableRow& row, const ColumnSpec& column, const TableColumnsView& declaration) {
    const TableReference& refers = column.refers;
    const Column cell{column.position, column.type};
    // A table that stops before the column has a line about it already.
    if (!row.Cell(cell)) return {};
    for (const ColumnSpec& condition : declaration.columns) {
        if (condition.name == refers.onlyWhere && row.Int({condition.position, condition.type}) != refers.onlyWhereIs)
            return {};
    }
    std::vector<int32_t> ids =
        column.type == kString ? string_split(row.Text(cell), refers.separators) : std::vector{row.Int(cell)};
    if (refers.entries == Entries::First && ids.size() > 1) ids.resize(1);
    std::erase_if(ids, [&](int32_t id) { return refers.NamesNoRow(id); });
    return ids;
}

struct Dangling {
    size_t rows = 0;
    std::vector<std::string> shown;  // "999 (line 3)", each id once, on its first line
    std::set<int32_t> ids;
};

Dangling FindDangling(const Rows& rows, const ColumnSpec& column, const TableColumnsView& declaration,
                      const std::set<int32_t>& targetIds) {
    Dangling dangling;
    for (int index = 0; index < rows.table.GetRecordsNum(); ++index) {
        const TableRow row = rows.table.GetFieldDataByLine(index);
        bool counted = false;
        for (const int32_t id : NamedIds(row, column, declaration)) {
            if (targetIds.contains(id)) continue;
            if (!std::exchange(counted, true)) ++dangling.rows;
            if (dangling.ids.insert(id).second && dangling.shown.size() <= kShownIds)
                dangling.shown.push_back(fmt::format("{} (line {})", id, rows.lines[static_cast<size_t>(index)]));
        }
    }
    return dangling;
}

}  // namespace

std::vector<std::string> CheckReferences(const ReadTables& tables) {
    std::vector<std::string> notes;
    std::set<std::pair<std::string_view, size_t>> checked;  // a column of a file that two ids read is one column
    for (const TableDeclaration& declaration : DeclaredTables()) {
        const auto found = tables.find(std::string(declaration.file));
        if (declaration.file.empty() || found == tables.end()) continue;
        const auto& [path, converted] = found->second;
        const Rows rows = RowsOf(converted);
        for (const ColumnSpec& column : declaration.columns.columns) {
            if (!column.refers || !checked.emplace(declaration.file, column.position).second) continue;
            Dangling dangling = FindDangling(rows, column, declaration.columns, IdsIn(tables, column.refers.table));
            if (dangling.rows == 0) continue;
            if (dangling.shown.size() > kShownIds) dangling.shown.back() = "...";
            notes.push_back(fmt::format("{}: {} on {} row{} names {} that {}.tsv lacks: {}", path, column.name,
                                        dangling.rows, dangling.rows == 1 ? "" : "s", column.refers.holds,
                                        column.refers.table, fmt::join(dangling.shown, ", ")));
        }
    }
    return notes;
}

}  // namespace tavimor::pack
