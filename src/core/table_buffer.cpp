/*
 * Keeps the hero list of each combo skill as numbers, so that ListsWith can search them without
 * reading or splitting table text again; Init fills the lists from the table, and ListsWith only
 * reads them.
 */
#include "core/table_buffer.h"

#include <algorithm>

#include "core/game_tables.h"
#include "core/number_list.h"
#include "core/tables/skills.h"

namespace tavimor {

CGameTableBuffer& CGameTableBuffer::Instance() {
    static CGameTableBuffer buffer;
    return buffer;
}

void CGameTableBuffer::Init() {
    // Without this, a second Init would append the same lists again and ListsWith would report
    // extra positions.
    heroLists_.clear();
    for (int id = 0; id < RowCount(Table::ComboSkills); ++id) {
        // An id without a row adds no list, so later lists move up and a position is not always a
        // combo id: with a row count of 3 and rows 0, 2 and 5, id 1 is skipped, id 5 is never
        // asked for, and position 1 holds the list of id 2.
        if (const TableRow combo = FindRow(Table::ComboSkills, id))
            heroLists_.push_back(string_split(combo.Text(kComboSkills["condition"])));
    }
}

std::vector<int32_t> CGameTableBuffer::ListsWith(int32_t heroId) const {
    std::vector<int32_t> positions;
    for (size_t i = 0; i < heroLists_.size(); ++i) {
        // Testing the count against 0 gives a position once, even if the list names the hero
        // twice.
        if (std::ranges::count(heroLists_[i], heroId) > 0) positions.push_back(static_cast<int32_t>(i));
    }
    return positions;
}

}  // namespace tavimor
