/*
 * Reads the tables listed in core/table_list.inc into a map at start-up and answers look-ups from
 * it. Init takes the files in list order, decrypts each and hands its text to Load; one that fails
 * is reported and the rest still load. The free functions at the end go through the shared
 * manager, where a table without an entry gives an empty row or a count of 0.
 */
#include "core/game_tables.h"

#include <fmt/core.h>

#include <algorithm>

#include "core/dictionary.h"
#include "engine/system/message_box.h"
#include "resources/encrypt_config.h"

namespace tavimor {
namespace {

// The same list makes the enumerators of Table, so a line added there brings both the name and the
// file. The id is used only for the enumerator.
constexpr TableFile kTableFiles[] = {
#define TABLE(name, id, file) {Table::name, file},
#include "core/table_list.inc"
#undef TABLE
};

const CGameTableManager& Tables() { return *CGameTableManager::SharedManager(); }

}  // namespace

std::span<const TableFile> TableFiles() { return kTableFiles; }

std::string_view TableFileName(Table table) {
    const auto file = std::ranges::find(kTableFiles, table, &TableFile::table);
    return file == std::end(kTableFiles) ? "" : file->name;
}

CGameTableManager* CGameTableManager::SharedManager() {
    static auto* const instance = new CGameTableManager;
    return instance;
}

void CGameTableManager::Init() {
    for (const auto& [table, name] : kTableFiles) {
        const CCFileData file =
            GetDecryptedFileData(EncipheredFileName(name, EncryptConfigId::Table), EncryptConfigId::Table);
        if (!Load(table, file.text())) engine::showMessageBox(fmt::format("Open Table {} Error!!!", name), "Error");
    }
    CGameTableDataPool::SharedPool()->Init();
}

bool CGameTableManager::Load(Table table, std::string_view text) {
    // Starts from a fresh LoadTable, so nothing of an earlier load remains and pointers to the old
    // one end here. The entry is made even if ReadText returns false, so GetTableData then gives a
    // table, not null.
    tables_.erase(table);
    return tables_[table].ReadText(text);
}

const LoadTable* CGameTableManager::GetTableData(Table table) const {
    const auto found = tables_.find(table);
    return found == tables_.end() ? nullptr : &found->second;
}

TableRow CGameTableManager::GetTableDataById(Table table, int id) const {
    const LoadTable* data = GetTableData(table);
    // A negative id gets an empty row without a search.
    return data && id >= 0 ? data->GetFieldDataById(id) : TableRow();
}

TableRow CGameTableManager::GetTableDataByIndex(Table table, int line) const {
    const LoadTable* data = GetTableData(table);
    return data ? data->GetFieldDataByLine(line) : TableRow();
}

int CGameTableManager::GetTableDataSize(Table table) const {
    const LoadTable* data = GetTableData(table);
    return data ? data->GetRecordsNum() : 0;
}

TableRow FindRow(Table table, int id) { return Tables().GetTableDataById(table, id); }

TableRow RowAt(Table table, int line) { return Tables().GetTableDataByIndex(table, line); }

int RowCount(Table table) { return Tables().GetTableDataSize(table); }

bool IsLoaded(Table table) { return Tables().GetTableData(table) != nullptr; }

std::vector<TableRow> Rows(Table table) {
    // A table that is not loaded counts 0 rows, so the result is empty and the loop does not run.
    std::vector<TableRow> rows(RowCount(table));
    for (size_t line = 0; line < rows.size(); ++line) rows[line] = RowAt(table, static_cast<int>(line));
    return rows;
}

}  // namespace tavimor
