/*
 * Looks up the picture files that the cells of the read tables name, and gives back a line of text
 * for each cell whose file is missing. The declarations choose the columns, each chosen table is
 * then walked once, and each cell goes to the pictures. A missing file does not stop the walk, so
 * one call gathers the faults of all the tables it checks, in the order of the declarations.
 */
#include "pack/column_files.h"

#include <fmt/core.h>

#include <set>
#include <span>
#include <utility>

#include "core/table_columns.h"

namespace tavimor::pack {
namespace {

// Empty where nothing is missing; any lookup but Frame goes by file, with the column's own `what`.
std::optional<MissingFile> FindCell(const ColumnSpec& column, const std::string& cell, const Pictures& pictures,
                                    const AppContents& contents) {
    if (column.names.lookup == FileLookup::Frame) return pictures.FindFrame(cell, contents);
    return pictures.FindFile(cell, contents, column.names.what);
}

// The table's rows are read once for all its columns, whose lines come in the order of the rows.
void CheckColumns(const std::string& path, const ConvertedTable& table, std::span<const ColumnSpec* const> columns,
                  const Pictures& pictures, const AppContents& contents, std::vector<std::string>& lines) {
    ForEachRow(table, [&](const TableRow& row, int line, const std::string& id) {
        for (const ColumnSpec* column : columns) {
            const std::string text(row.Text({column->position, column->type}));
            // An empty cell names no file, so it is no fault.
            if (text.empty()) continue;
            if (const std::optional<MissingFile> missing = FindCell(*column, text, pictures, contents)) {
                lines.push_back(
                    LineFault(path, line, fmt::format("{} of row {} {}", column->name, id, missing->why)).text);
            }
        }
    });
}

}  // namespace

std::vector<std::string> CheckColumnFiles(const ReadTables& tables, const Pictures& pictures,
                                          const AppContents& contents) {
    std::vector<std::string> lines;
    std::set<std::pair<std::string_view, size_t>> checked;  // a column of a file that two ids read is one column
    for (const TableDeclaration& declaration : DeclaredTables()) {
        const auto found = tables.find(std::string(declaration.file));
        // A table that was not read is passed over here, as `found` is dereferenced below.
        if (declaration.table == Table::Windows || found == tables.end()) continue;
        std::vector<const ColumnSpec*> columns;
        for (const ColumnSpec& column : declaration.columns.columns) {
            // The emplace comes last, so that only columns to be checked are recorded: where two
            // declarations of one file both have such a column at position 3, the second emplace
            // gives false and its faults are not listed twice.
            if (column.names && column.type == kString && checked.emplace(declaration.file, column.position).second)
                columns.push_back(&column);
        }
        const auto& [path, converted] = found->second;
        if (!columns.empty()) CheckColumns(path, converted, columns, pictures, contents, lines);
    }
    return lines;
}

}  // namespace tavimor::pack
