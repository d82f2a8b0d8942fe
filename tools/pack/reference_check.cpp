#include "pack/reference_check.h"

#include <fmt/format.h>

#include <set>
#include <string_view>
#include <utility>

#include "base/check.h"
#include "base/text.h"
#include "core/number_list.h"
#include "core/table_columns.h"
#include "pack/lines.h"
#include "resources/table.h"
#include "resources/table_lines.h"

namespace tavimor::pack {
namespace {

// Shown in a line, of all the entries that lead nowhere.
constexpr size_t kShownIds = 3;

struct Rows {
    LoadTable table;
    const std::vector<int>& lines;
    std::vector<std::string_view> written;  // each row's line as the text has it
};

Rows RowsOf(const ConvertedTable& converted) {
    Rows rows{{}, converted.rowLines, {}};
    rows.table.ReadText(converted.text);
    auto wanted = converted.rowLines.begin();
    for (TableLines lines(converted.text); wanted != converted.rowLines.end() && lines.Next();) {
        if (lines.Number() != *wanted) continue;
        rows.written.push_back(lines.Line());
        ++wanted;
    }
    TAVIMOR_CHECK(rows.written.size() == rows.lines.size());
    return rows;
}

// The ids under which the game finds the table's rows; none for a table that the folder leaves out. The game looks up
// no negative id, so a row of one is no target.
std::set<int32_t> IdsIn(const ReadTables& tables, std::string_view file) {
    std::set<int32_t> ids;
    const auto found = tables.find(std::string(file));
    if (found == tables.end()) return ids;
    const Rows rows = RowsOf(found->second.second);
    for (int index = 0; index < rows.table.GetRecordsNum(); ++index) {
        const int32_t id = rows.table.GetFieldDataByLine(index).Id();
        if (id >= 0) ids.insert(id);
    }
    return ids;
}

std::string_view FieldAt(std::string_view line, size_t position) {
    std::string_view field;
    for (size_t column = 0; column <= position; ++column) field = TakeTableField(line);
    return field;
}

// An id as the game reads it, and the entry of the cell that it reads it from.
struct NamedId {
    int32_t id;
    std::string_view written;
};

// The ids that the row's cell names, as the library reads them. An empty cell names none, though the game reads 0 in
// a number's.
std::vector<NamedId> NamedIds(const TableRow& row, std::string_view line, const ColumnSpec& column,
                              const TableColumnsView& declaration) {
    const TableReference& refers = column.refers;
    const Column cell{column.position, column.type};
    // A table that stops before the column has a line about it already.
    if (!row.Cell(cell)) return {};
    for (const ColumnSpec& condition : declaration.columns) {
        if (condition.name == refers.onlyWhere && row.Int({condition.position, condition.type}) != refers.onlyWhereIs)
            return {};
    }
    std::vector<NamedId> named;
    if (column.type == kString) {
        const std::vector<int32_t> ids = string_split(row.Text(cell), refers.separators);
        const std::vector<std::string_view> entries = SplitPieces(row.Text(cell), refers.separators);
        for (size_t entry = 0; entry < ids.size(); ++entry) named.push_back({ids[entry], entries[entry]});
    } else if (const std::string_view written = FieldAt(line, column.position); !written.empty()) {
        named.push_back({row.Int(cell), written});
    }
    if (refers.entries == Entries::First && named.size() > 1) named.resize(1);
    std::erase_if(named, [&](const NamedId& each) { return refers.NamesNoRow(each.id); });
    return named;
}

// An entry in UTF-8 with its line, and with its start alone where it is long.
std::string Shown(std::string_view gbk, int line) {
    const ShownText shown = CutShort(CMethod::mbcs_to_utf8(gbk));
    if (!shown.characters) return fmt::format("{} (line {})", shown.text, line);
    return fmt::format("{} ({} characters, line {})", shown.text, *shown.characters, line);
}

struct Dangling {
    size_t rows = 0;
    std::vector<std::string> shown;  // "999 (line 3)", each entry once, on its first line
    std::set<std::string_view> entries;
};

Dangling FindDangling(const Rows& rows, const ColumnSpec& column, const TableColumnsView& declaration,
                      const std::set<int32_t>& targetIds) {
    Dangling dangling;
    for (int index = 0; index < rows.table.GetRecordsNum(); ++index) {
        const auto at = static_cast<size_t>(index);
        bool counted = false;
        for (const auto& [id, written] :
             NamedIds(rows.table.GetFieldDataByLine(index), rows.written[at], column, declaration)) {
            if (targetIds.contains(id)) continue;
            if (!std::exchange(counted, true)) ++dangling.rows;
            if (dangling.entries.insert(written).second && dangling.shown.size() <= kShownIds)
                dangling.shown.push_back(Shown(written, rows.lines[at]));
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
