#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/game_tables.h"
#include "engine/lua/binding.h"
#include "engine/lua/results.h"
#include "resources/table_columns.h"

// For getters that only hand cells of a row on to the scripts: they list the cells, and the key or the function's name
// says what those mean.
namespace tavimor {

enum class CellKind { Int, Float, Text, FirstOfList };

struct CellRef {
    Column column;
    CellKind type;
};

// A declared column, read as its declaration types it.
constexpr CellRef CellAt(Column column) {
    if (column.declared == kString) return {column, CellKind::Text};
    return {column, column.declared == kFloat ? CellKind::Float : CellKind::Int};
}
// The first number of a list; no result when the list is empty.
constexpr CellRef FirstAt(Column column) { return {column, CellKind::FirstOfList}; }

// Every declared column from column 1 on, in their order, but those named in `leftOut`.
std::vector<CellRef> DeclaredCells(TableColumnsView table, std::initializer_list<std::string_view> leftOut = {});

// No results for a missing row.
lua::Results ReadCells(TableRow row, std::span<const CellRef> cells);

struct Attribute {
    std::string_view key;
    std::vector<CellRef> cells;
    std::string_view gives;
};

// The keys with what each gives, for the Lua reference, in table order.
std::vector<lua::Key> KeysOf(std::span<const Attribute> attributes);

// No results for an unknown key either.
lua::Results ReadAttribute(TableRow row, std::span<const Attribute> attributes, std::string_view key);

// A script function of a record id.
inline auto CellGetter(Table table, std::vector<CellRef> cells) {
    return [=](int32_t id) { return ReadCells(FindRow(table, id), cells); };
}

// A script function of a record id and a key.
inline auto AttributeGetter(Table table, std::vector<Attribute> attributes) {
    return [=](int32_t id, std::string_view key) { return ReadAttribute(FindRow(table, id), attributes, key); };
}

// Where the declared columns of a loaded table are, for the texts of the Lua reference:
// "tables/str.tsv: key in column 1, text in column 2".
std::string ColumnsText(Table table, TableColumnsView columns);
// A text of the Lua reference that is made at registration: a lua::Key only views its texts, so this one is kept for
// the life of the process.
std::string_view KeptText(std::string text);

}  // namespace tavimor
