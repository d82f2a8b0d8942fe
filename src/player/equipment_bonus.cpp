/*
 * Adds up what equipment gives a card, in one running total per attribute number. The card's team
 * slot leads to the ids worn there, those to pieces in the bag, and each piece adds its own
 * attributes and then those of its gems.
 */
#include "player/equipment_bonus.h"

#include "base/numbers.h"
#include "core/game_tables.h"
#include "core/number_list.h"
#include "core/tables/equipment.h"
#include "core/tables/gems.h"
#include "player/equipment.h"
#include "player/teams.h"

namespace tavimor {

void EquipmentBonus::Add(const sEquipmentInfo& piece) {
    const TableRow row = FindRow(Table::Equipment, piece.template_id);
    const std::vector<int32_t> bases = string_split(row.Text(kEquipment["attributeBases"]));
    const std::vector<int32_t> growths = string_split(row.Text(kEquipment["attributeGrowths"]));
    for (int place = 0; const int32_t id : string_split(row.Text(kEquipment["attributeIds"]))) {
        // The table texts run parallel, and the place moves on only in the last of the three
        // calls. Base 100, growth 12, strength level 5 and refine value 7 give 100 + 12 * 4 + 7 =
        // 155.
        Add(id, ValueAt(bases, place));
        Add(id, WrappingMul(ValueAt(growths, place), piece.strength_level - 1));
        Add(id, ValueAt(piece.refine_value, place++));
    }
    for (const int32_t gemId : piece.OpenHoles()) {
        const TableRow gem = FindRow(Table::Gems, gemId);
        const std::vector<int32_t> values = string_split(gem.Text(kGems["attributeValues"]));
        for (int place = 0; const int32_t id : string_split(gem.Text(kGems["attributeIds"])))
            Add(id, ValueAt(values, place++));
    }
}

void EquipmentBonus::Add(int32_t attributeId, int32_t value) {
    // An attribute id without a total is ignored.
    if (int32_t* total = ElementAt(totals_, attributeId)) *total = WrappingAdd(*total, value);
}

EquipmentBonus GetTeamMemberEquipAddById(card_id_t card) {
    const Equipment& bag = Player<Equipment>();
    EquipConfig worn;
    for (int slot = 0; const card_id_t member : Player<Teams>().pveTeam) {
        // The slot's present config decides, not the equip_bar_index that a piece got on arrival.
        if (member == card) worn = ValueAt(bag.config, slot);
        ++slot;
    }
    EquipmentBonus bonus;
    for (const cardequip_id_t id : worn.ids) {
        if (const sEquipmentInfo* piece = ElementAt(bag.Pieces(), bag.GetEquipIndexById(id))) bonus.Add(*piece);
    }
    return bonus;
}

}  // namespace tavimor
