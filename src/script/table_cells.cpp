/*
 * Turns rows of the game tables into script results by way of lists of cells, each a column with
 * the way to read it. DeclaredCells makes such a list from a table's declaration, ReadCells walks
 * it over a row, and ReadAttribute first picks the list by its key. The order of the list is the
 * order of the returned values, on which scripts rely.
 */
#include "script/table_cells.h"

#include <fmt/format.h>

#include <algorithm>
#include <deque>

#include "base/lists.h"
#include "core/number_list.h"

namespace tavimor {

std::vector<CellRef> DeclaredCells(TableColumnsView table, std::initializer_list<std::string_view> leftOut) {
    std::vector<CellRef> cells;
    for (const ColumnSpec& column : table.columns) {
        if (column.position > 0 && std::ranges::find(leftOut, column.name) == leftOut.end())
            cells.push_back(CellAt({column.position, column.type}));
    }
    return cells;
}

lua::Results ReadCells(TableRow row, std::span<const CellRef> cells) {
    lua::Results results;
    if (!row) return results;
    for (const auto [column, type] : cells) {
        switch (type) {
            case CellKind::Int: results.add(row.Int(column)); break;
            case CellKind::Float: results.add(row.Float(column)); break;
            case CellKind::Text: results.add(row.Text(column)); break;
            case CellKind::FirstOfList:
                // An empty list adds no placeholder, so the values of later cells move one place
                // forward.
                if (const auto list = string_split(row.Text(column)); !list.empty()) results.add(list.front());
                break;
        }
    }
    return results;
}

lua::Results ReadAttribute(TableRow row, std::span<const Attribute> attributes, std::string_view key) {
    const Attribute* attribute = FindBy(attributes, &Attribute::key, key);
    return attribute ? ReadCells(row, attribute->cells) : lua::Results();
}

// Only views of the texts are copied, so the texts themselves must outlive the keys.
std::vector<lua::Key> KeysOf(std::span<const Attribute> attributes) {
    std::vector<lua::Key> keys;
    for (const Attribute& attribute : attributes) keys.push_back({attribute.key, attribute.gives});
    return keys;
}

std::string ColumnsText(Table table, TableColumnsView columns) {
    std::vector<std::string> places;
    for (const ColumnSpec& column : columns.columns)
        places.push_back(fmt::format("{} in column {}", column.name, column.position));
    return fmt::format("tables/{}.tsv: {}", TableFileName(table), fmt::join(places, ", "));
}

std::string_view KeptText(std::string text) {
    // A deque leaves its elements in place as it grows at the end; a vector would move them and
    // leave earlier views dangling. The deque is never deleted, so the views hold even while the
    // process shuts down.
    static auto* texts = new std::deque<std::string>;
    return texts->emplace_back(std::move(text));
}

}  // namespace tavimor
