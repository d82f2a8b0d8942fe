/*
 * Follows a dungeon node through the tables: from the node to its battles, from these to their
 * monsters, and on to the drop groups that the monsters name. The ids found there are gathered by
 * kind, made unique, looked up in their own tables and sorted into one list. The count and the
 * getter by index each build that list anew and keep nothing between calls. They agree with each
 * other because the same tables give the same order each time.
 */
#include <algorithm>
#include <set>

#include "base/numbers.h"
#include "core/number_list.h"
#include "core/tables/cards.h"
#include "core/tables/drops.h"
#include "core/tables/dungeons.h"
#include "core/tables/equipment.h"
#include "core/tables/gems.h"
#include "core/tables/items.h"
#include "core/tables/monsters.h"
#include "script/getters.h"

// Everything that the battles of a dungeon node can drop, worked out from the tables alone.
namespace tavimor {
namespace {

// Each of these columns holds a list of monster ids, and DropGroupsOf searches the columns named
// here. A further monster column in the table would add no drops until it is listed too.
constexpr Column kMonsterColumns[] = {kBattlefields["monsters1"], kBattlefields["monsters2"],
                                      kBattlefields["monsters3"], kBattlefields["monsters4"],
                                      kBattlefields["monsters5"], kBattlefields["monsters6"]};

// Scripts see these numbers; the list shows the highest first.
enum class DropType { Card, Equipment, Gem, Item, EquipmentChip, CardChip };

// The name and the icon are views of the text that the table row gave, not copies, so an entry
// must not outlive that text. nOrder tells equipment apart by body part and is 0 for the other
// types.
struct MonsterDropInfo {
    int32_t nId;
    DropType nType;
    int32_t nQuality;
    int32_t nOrder;
    std::string_view strName;
    std::string_view strIcon;
};

using Entry = std::optional<MonsterDropInfo>;

// Serves cards and card chips under the same id. A chip must also have a row in the chip table, or
// it is left out, but its quality, name and icon still come from the card's row.
Entry CardEntry(int32_t id, DropType type) {
    const TableRow row = FindRow(Table::Cards, id);
    if (!row || (type == DropType::CardChip && !FindRow(Table::Chips, id))) return std::nullopt;
    return {{id, type, row.Int(kCards["quality"]), 0, row.Text(kCards["name"]), row.Text(kCards["headicon_coord"])}};
}

// Turns the body part into a place in the order: parts 1, 2 and 3 become 0, 1 and 2, and any other
// part, such as 0 or 7, becomes 3 and so comes last among equals. Equipment chips get an order as
// well, but dropSort does not look at it.
Entry EquipmentEntry(int32_t id, DropType type) {
    constexpr int32_t kLastOrder = 3;
    const TableRow row = FindRow(Table::Equipment, id);
    if (!row) return std::nullopt;
    const int32_t part = row.Int(kEquipment["body_part"]);
    return {{id, type, row.Int(kEquipment["star_level"]), part >= 1 && part <= kLastOrder ? part - 1 : kLastOrder,
             row.Text(kEquipment["equip_name"]), row.Text(kEquipment["icon"])}};
}

// Items get quality 0 throughout, so sorting finds them equal and they stay in the order of their
// ids.
Entry ItemEntry(int32_t id, DropType type) {
    const TableRow row = FindRow(Table::Items, id);
    if (!row) return std::nullopt;
    return {{id, type, 0, 0, row.Text(kItems["expend_name"]), row.Text(kItems["expend_icon"])}};
}

Entry GemEntry(int32_t id, DropType type) {
    const TableRow row = FindRow(Table::Gems, id);
    if (!row) return std::nullopt;
    return {{id, type, row.Int(kGems["grade"]), 0, row.Text(kGems["stone_name"]), row.Text(kGems["stone_bigicon"])}};
}

// Pairs each column of a drop group with the function that looks its ids up. The order of these
// rows does not show in the result, because dropSort separates the types first. A new kind needs a
// row here and a place in DropType, whose numbers scripts see.
constexpr struct {
    DropType type;
    Column column;
    Entry (*describe)(int32_t id, DropType type);
} kKinds[] = {
    {DropType::Card, kDrops["card"], CardEntry},
    {DropType::CardChip, kDrops["cardChip"], CardEntry},
    {DropType::Equipment, kDrops["equipment"], EquipmentEntry},
    {DropType::EquipmentChip, kDrops["equipmentChip"], EquipmentEntry},
    {DropType::Item, kDrops["item"], ItemEntry},
    {DropType::Gem, kDrops["gem"], GemEntry},
};

// The rows of a table that a cell lists. A negative id is an empty place.
void AddRows(std::vector<TableRow>& rows, Table table, std::string_view ids) {
    // Ids that the table lacks are passed over without an error. Repeated ids are added each time,
    // so a monster in two battles brings its drop groups twice; the sets in getDropIDByFBNodeID
    // take the doubles out.
    for (const int32_t id : string_split(ids)) {
        if (const TableRow row = FindRow(table, id); row && id >= 0) rows.push_back(row);
    }
}

std::vector<TableRow> DropGroupsOf(TableRow node) {
    std::vector<TableRow> battles, monsters, groups;
    AddRows(battles, Table::Battlefields, node.Text(kDungeonNodes["battleIds"]));
    for (const TableRow battle : battles) {
        for (const Column column : kMonsterColumns) AddRows(monsters, Table::Monsters, battle.Text(column));
    }
    for (const TableRow monster : monsters) {
        // The flag decides, not the list: a monster whose flag is not 1 adds nothing even if its
        // dropIds cell is filled.
        if (monster.Int(kMonsters["drops"]) == 1) AddRows(groups, Table::Drops, monster.Text(kMonsters["dropIds"]));
    }
    return groups;
}

// Types and qualities run downwards but the order of equipment runs upwards. Equipment with 5
// stars and order 2 thus comes before 4 stars and order 0, and among 5 stars order 0 comes before
// order 2. Equal entries give false both ways round, as std::stable_sort requires.
bool dropSort(const MonsterDropInfo& a, const MonsterDropInfo& b) {
    if (a.nType != b.nType) return a.nType > b.nType;
    if (a.nQuality != b.nQuality) return a.nQuality > b.nQuality;
    return a.nType == DropType::Equipment && a.nOrder < b.nOrder;
}

std::vector<MonsterDropInfo> getDropIDByFBNodeID(TableRow node) {
    const std::vector<TableRow> groups = DropGroupsOf(node);
    std::vector<MonsterDropInfo> drops;
    for (const auto& kind : kKinds) {
        // The set removes doubles and sorts the ids upwards. Groups that hold 7, -1, 7 and 3 in a
        // column leave 3 and 7, since -1 marks a column without a drop and is erased below.
        std::set<int32_t> ids;
        for (const TableRow group : groups) ids.insert(group.Int(kind.column));
        ids.erase(-1);
        for (const int32_t id : ids) {
            // An id without a row in its table is left out here, so it neither counts nor takes an
            // index.
            if (const Entry entry = kind.describe(id, kind.type)) drops.push_back(*entry);
        }
    }
    // The sort must be stable: entries that dropSort finds equal keep the rising order of ids from
    // the sets, which gives scripts a fixed index for each drop.
    std::stable_sort(drops.begin(), drops.end(), dropSort);
    return drops;
}

lua::Results CountDrops(TableRow node) { return {getDropIDByFBNodeID(node).size()}; }

// The whole list is worked out again for one entry, so a script that reads 20 drops by index
// builds it 20 times, and once more for the count. An index outside the list gives no results; it
// does not fall back to the first drop.
lua::Results GetDropByFBNodeID(int32_t nodeId, int32_t index) {
    const std::vector<MonsterDropInfo> drops = getDropIDByFBNodeID(FindRow(Table::DungeonNodes, nodeId));
    const MonsterDropInfo* drop = ElementAt(drops, index);
    if (!drop) return {};
    return {drop->nId, drop->nType, drop->nQuality, drop->nOrder, drop->strName, drop->strIcon};
}

}  // namespace

void RegisterNodeDropFunctions(ScriptClass& global) {
    global.def("GetDropCountByFBNodeID", "nodeId -> count", RowGetter(Table::DungeonNodes, CountDrops))
        .describe(
            "The number of different things that the battles of that dungeon node can drop, worked out from the "
            "tables on each call: the drops of its monsters whose drop flag is 1. Nothing for a node that the node "
            "table lacks.");
    global.def<GetDropByFBNodeID>("GetDropByFBNodeID", "nodeId, index -> id, type, quality, order, name, icon")
        .describe(
            "A drop of that node by index, from 0: its id in its table; its type, which orders the list: 5 card "
            "chip, 4 equipment chip, 3 item, 2 stone, 1 equipment, 0 card; within a type the higher quality first "
            "(a card's quality, equipment's star level, a stone's order), then equipment by order (0 to 3); its "
            "name and icon. Quality and order are 0 where a type has none.");
}

}  // namespace tavimor
