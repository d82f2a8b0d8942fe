/*
 * Serves the screens for equipment chips and for refining a piece. Chips and refine values come
 * from the player's Equipment state, and names, icons and costs from the tables. Refining runs in
 * steps: a script asks the server to roll values for a piece, reads the offer once it has arrived,
 * and then asks for it to be applied. The mark for the refining tutorial is kept in the session
 * and saved with the device's settings.
 */
#include "player/refining.h"

#include "core/tables/equipment.h"
#include "engine/lua/script_class.h"
#include "player/equipment.h"
#include "player/session.h"
#include "protocol/equipment.h"
#include "script/table_cells.h"

// Equipment chips, and refining a piece.
namespace tavimor {
namespace {

using lua::Results;

Results GetEquipChipInfoCountById(int32_t position) {
    const EquipChip* chip = ElementAt(Player<Equipment>().equipChips, position);
    // The chip holds just a template id and a count, so the rest comes from the equipment row of
    // that id. A bad position and a missing row both leave the row empty and give nothing.
    const TableRow row = chip ? FindRow(Table::Equipment, chip->templateId) : TableRow();
    if (!row) return {};
    return {row.Id(),    row.Text(kEquipment["equip_name"]), row.Text(kEquipment["icon"]),
            chip->count, row.Int(kEquipment["chipsNeeded"]), row.Int(kEquipment["star_level"])};
}

Results GetRefineValue(int32_t equipId) {
    const sEquipmentInfo* piece = Player<Equipment>().Find(equipId);
    const sRefineValueInfo& offer = Player<Equipment>().refineValues;
    // The player has one offer at a time, tied to the piece it was rolled for. After a roll for
    // piece 12, asking for piece 15 gives nothing, so its screen cannot show values that belong to
    // another piece.
    if (!piece || piece->equip_id != offer.refineEquipId) return {};
    return Results().addEach(offer.offerValues);
}

std::vector<int32_t> GetRefineCardInfo(int32_t mode) {
    constexpr size_t kMaterialSlots = 5;
    std::vector<int32_t> indexes = GetRefineStuffCards(mode);
    // Brings the list to exactly five places, cutting a longer one and filling a shorter one:
    // cards 3 and 8 give 3, 8, -1, -1, -1.
    indexes.resize(kMaterialSlots, -1);
    return indexes;
}

void SetNewToRefine(int32_t value) {
    Session().newToRefine = value != 0;
    // Saved at once, so the mark holds from the next start on without a further call.
    Session().SaveUserData();
}

}  // namespace

void RegisterRefiningFunctions(ScriptClass& global) {
    // Counts the kinds and not the pieces: 30 chips of one template and 5 of another give 2.
    // Positions for GetEquipChipInfoCountById run from 0 to one less.
    global.def("GetEquipChipCount", "-> count", [] { return Player<Equipment>().equipChips.size(); })
        .describe("How many kinds of equipment chip the player holds, from the server's equipment answer.");
    global
        .def<GetEquipChipInfoCountById>("GetEquipChipInfoCountById",
                                        "position -> templateId, name, icon, count, countNeeded, starLevel")
        .describe(
            "The equipment chip at that position, from 0: the template id of its piece, the piece's name and "
            "icon, how many chips are held, how many compose the piece, and its star level, from the "
            "equipment table; nothing when the table lacks the piece.");
    global.def<RequestEquipchipCompose>("RequestEquipchipCompose", "templateId")
        .sends({PktCS_ReqComposeEquipChip::kId})
        .describe("Asks the server to compose a piece of equipment of that template from its chips.");

    // The columns are taken from the declaration of kEquipmentRefine and not listed here, so a
    // change to that declaration can change what scripts receive; the names in the signature must
    // follow it. The refine cost getter works in the same way.
    global
        .def("GetEquipRefineInfo", "id -> value1, value2, value3, value4",
             CellGetter(Table::EquipmentRefine, DeclaredCells(kEquipmentRefine)))
        .describe(
            "Columns 1 to 4 of the refine table's row of that id, numbers whose meaning the game's data "
            "gives.");
    global
        .def("GetEqRefineCost", "id -> value1, value2, value3",
             CellGetter(Table::EquipmentRefineCosts, DeclaredCells(kEquipmentRefineCosts)))
        .describe(
            "Columns 1 to 3 of the refine cost table's row of that id, numbers whose meaning the game's data "
            "gives.");
    global
        .def<GetRefineCardInfo>("GetRefineCardInfo",
                                "flag -> cardIndex1, cardIndex2, cardIndex3, cardIndex4, cardIndex5")
        .describe(
            "The card indexes of the first five cards that can serve as refining material, in refining order, "
            "-1 for each place left over; flag 1 keeps only cards refined fewer than 4 times.");
    // The answer comes later, so a script should wait for the event before it calls
    // GetRefineValue; until then that getter reads whatever offer is stored.
    global.def<ReqestGetRefineValue>("ReqestGetRefineValue", "equipId, option1, option2")
        .describe(
            "Asks the server to roll new refine values for the piece of that equipment id, sending the two "
            "options as they are; nothing is sent for an id that the bag lacks. GED_REFRESH_REFINEVALUE "
            "follows, and GetRefineValue then reads them.")
        .sends({PktCS_ReqGetRefineValue::kId});
    global.def<GetRefineValue>("GetRefineValue", "equipId -> value1, value2")
        .describe(
            "The two refine values last rolled, when they were rolled for the piece of that equipment id; "
            "nothing for another piece.");
    global.def<ReqestRefineEquip>("ReqestRefineEquip", "equipId, option")
        .describe(
            "Asks the server to apply the rolled values to the piece of that equipment id; nothing is sent "
            "for an id that the bag lacks. On success the bag and the user data are asked again and "
            "GED_EQ_REF_SUCCESSFULLY follows.")
        .sends({PktCS_ReqRefineEquip::kId});
    // Given as the number 1 or 0 and not as a boolean, which matches the number that
    // SetNewToRefine takes.
    global.def("GetNewToRefine", "-> isNewToRefine", [] { return Session().newToRefine ? 1 : 0; })
        .describe("1 while the refining tutorial is still to be shown, as the device's settings keep it, else 0.");
    global.def<SetNewToRefine>("SetNewToRefine", "value")
        .describe("Sets (value other than 0) or clears that mark and saves the device's settings.");
}

}  // namespace tavimor
