// The game's fixed data, read by table name, record id and column name:
//
//     if (const TableRow card = FindRow(Table::Cards, id))
//         return card.Int(kCards["quality"]);
//
// Every column that the library reads is declared in core/tables/, a header per table or family (core/table_columns.h).
// Tables are loaded once at start-up; rows and their texts then last until the process ends.
// Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "resources/table.h"

namespace tavimor {

enum class Table : int32_t {
#define TABLE(name, id, file) name = id,
#include "core/table_list.inc"
#undef TABLE

    // Scripts can still ask for these, but they are never loaded.
    ArenaRewards = 23,
    ActivityDungeonNotes = 24,
    CardCollection = 25,
    TeamReviveCosts = 28,
    ReviveCosts = 30,
    PassiveSkills = 31,
    InviteTasks = 32,
    InstanceNotes = 39,
};

struct TableFile {
    Table table;
    std::string_view name;
};

// In load order.
std::span<const TableFile> TableFiles();
// Empty for a table that is never loaded.
std::string_view TableFileName(Table table);

class CGameTableManager {
public:
    static CGameTableManager* SharedManager();

    // Loads every table and builds the dictionaries. A table that cannot be read is reported and
    // stays empty.
    void Init();
    // Makes `text` the table's content; false when it is empty.
    bool Load(Table table, std::string_view text);

    // Null for a table that is not loaded.
    const LoadTable* GetTableData(Table table) const;
    TableRow GetTableDataById(Table table, int id) const;
    TableRow GetTableDataByIndex(Table table, int line) const;
    int GetTableDataSize(Table table) const;

private:
    std::map<Table, LoadTable> tables_;
};

// Short forms of the manager's look-ups. A missing row tests false and reads as 0 or "".
TableRow FindRow(Table table, int id);
TableRow RowAt(Table table, int line);
int RowCount(Table table);
bool IsLoaded(Table table);
// In file order.
std::vector<TableRow> Rows(Table table);

}  // namespace tavimor
