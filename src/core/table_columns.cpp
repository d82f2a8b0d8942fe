/*
 * Joins the column declarations of core/tables/ into one constant array and checks the references
 * between them while compiling. The load list comes first, expanded by the TABLE macro into a
 * table, its file and its k constant; the tables that are never loaded follow with an empty file
 * name. ReferencesAreSound walks that array with the two lookups above it, and DeclaredTables
 * hands the same array to the rest of the program.
 */
#include "core/table_columns.h"

#include <algorithm>

#include "core/tables/animals.h"
#include "core/tables/arena.h"
#include "core/tables/audio.h"
#include "core/tables/cards.h"
#include "core/tables/chips.h"
#include "core/tables/combat.h"
#include "core/tables/crusade.h"
#include "core/tables/dictionary.h"
#include "core/tables/drops.h"
#include "core/tables/dungeons.h"
#include "core/tables/equipment.h"
#include "core/tables/filter_words.h"
#include "core/tables/game_config.h"
#include "core/tables/gems.h"
#include "core/tables/invite_tasks.h"
#include "core/tables/items.h"
#include "core/tables/monsters.h"
#include "core/tables/online_rewards.h"
#include "core/tables/player_levels.h"
#include "core/tables/player_names.h"
#include "core/tables/posts.h"
#include "core/tables/quests.h"
#include "core/tables/robots.h"
#include "core/tables/shop.h"
#include "core/tables/skill_effects.h"
#include "core/tables/skills.h"
#include "core/tables/treasures.h"
#include "core/tables/tutorial.h"
#include "core/tables/vip.h"
#include "core/tables/windows.h"

namespace tavimor {
namespace {

// A table of the load list without a declaration does not compile.
constexpr TableDeclaration kDeclarations[] = {
#define TABLE(name, id, file) {Table::name, file, k##name},
#include "core/table_list.inc"
#undef TABLE

    // Scripts can ask for these, but they are never loaded.
    {Table::ArenaRewards, "", kArenaRewards},     {Table::ActivityDungeonNotes, "", kActivityDungeonNotes},
    {Table::CardCollection, "", kCardCollection}, {Table::TeamReviveCosts, "", kTeamReviveCosts},
    {Table::ReviveCosts, "", kReviveCosts},       {Table::PassiveSkills, "", kPassiveSkills},
    {Table::InviteTasks, "", kInviteTasks},       {Table::InstanceNotes, "", kInstanceNotes},
};

// Compares the whole name, exactly as the load list spells it. The tables that are never loaded
// have an empty file name here, so a reference that names one of them finds no match.
constexpr bool IsLoadedFile(std::string_view file) {
    return std::ranges::any_of(kDeclarations, [&](const TableDeclaration& table) { return table.file == file; });
}

// Looks only at the columns that are declared, by their declared names; a column that the table's
// file has but its declaration leaves out does not count.
constexpr bool IsColumnOf(const TableColumnsView& table, std::string_view name) {
    return std::ranges::any_of(table.columns, [&](const ColumnSpec& column) { return column.name == name; });
}

// Each reference names a table that the game loads, and its condition a column of its own table.
constexpr bool ReferencesAreSound() {
    // Covers the tables that are never loaded too, so their references must also point to loaded
    // ones.
    for (const TableDeclaration& table : kDeclarations) {
        for (const ColumnSpec& column : table.columns.columns) {
            const TableReference& refers = column.refers;
            // A column without a reference passes untested. One such as evolved_card_id of
            // kCardEvolution, which refers to "cards", passes only if the load list has a file of
            // that name.
            if (refers && !IsLoadedFile(refers.table)) return false;
            // The condition is looked up in the table that holds the reference, not in the one it
            // points to; an empty onlyWhere means that there is no condition to check.
            if (refers && !refers.onlyWhere.empty() && !IsColumnOf(table.columns, refers.onlyWhere)) return false;
        }
    }
    return true;
}
// Runs on each build of this file, so renaming a table's file or a condition's column stops the
// build until the references follow. The message does not say which column failed.
static_assert(ReferencesAreSound(), "a column refers to a table that the game does not load, or to no column");

}  // namespace

// The span views a constant array that lasts as long as the program, so callers may keep it
// without copying. It includes the tables that are never loaded, which a caller can tell by their
// empty file name.
std::span<const TableDeclaration> DeclaredTables() { return kDeclarations; }

}  // namespace tavimor
