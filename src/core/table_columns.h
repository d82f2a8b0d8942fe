// Every game table with what the library reads of it, in load order. The packer checks a game's tables against it, and
// the reference lists it. Each table's columns are declared once, in core/tables/, as k followed by its name in code:
// kCards for Table::Cards.
#pragma once

#include <span>
#include <string_view>

#include "core/game_tables.h"
#include "resources/table_columns.h"

namespace tavimor {

struct TableDeclaration {
    Table table;
    std::string_view file;
    TableColumnsView columns;
};

std::span<const TableDeclaration> DeclaredTables();

}  // namespace tavimor
