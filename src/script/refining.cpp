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
    const TableRow row = chip ? FindRow(Table::Equipment, chip->templateId) : TableRow();
    if (!row) return {};
    return {row.Id(),    row.Text(kEquipment["equip_name"]), row.Text(kEquipment["icon"]),
            chip->count, row.Int(kEquipment["chipsNeeded"]), row.Int(kEquipment["star_level"])};
}

Results GetRefineValue(int32_t equipId) {
    const sEquipmentInfo* piece = Player<Equipment>().Find(equipId);
    const sRefineValueInfo& offer = Player<Equipment>().refineValues;
    if (!piece || piece->equip_id != offer.refineEquipId) return {};
    return Results().addEach(offer.offerValues);
}

std::vector<int32_t> GetRefineCardInfo(int32_t mode) {
    constexpr size_t kMaterialSlots = 5;
    std::vector<int32_t> indexes = GetRefineStuffCards(mode);
    indexes.resize(kMaterialSlots, -1);
    return indexes;
}

void SetNewToRefine(int32_t value) {
    Session().newToRefine = value != 0;
    Session().SaveUserData();
}

}  // namespace

void RegisterRefiningFunctions(ScriptClass& global) {
    global.def("GetEquipChipCount", "-> count", [] { return Player<Equipment>().equipChips.size(); });
    global.def<GetEquipChipInfoCountById>("GetEquipChipInfoCountById",
                                          "position -> templateId, name, icon, count, countNeeded, starLevel");
    global.def<RequestEquipchipCompose>("RequestEquipchipCompose", "templateId")
        .sends({PktCS_ReqComposeEquipChip::kId})
        .describe("Asks the server to compose a piece of equipment of that template from its chips.");

    global.def("GetEquipRefineInfo", "id -> value1, value2, value3, value4",
               CellGetter(Table::EquipmentRefine, DeclaredCells(kEquipmentRefine)));
    global.def("GetEqRefineCost", "id -> value1, value2, value3",
               CellGetter(Table::EquipmentRefineCosts, DeclaredCells(kEquipmentRefineCosts)));
    global.def<GetRefineCardInfo>("GetRefineCardInfo",
                                  "flag -> cardIndex1, cardIndex2, cardIndex3, cardIndex4, cardIndex5");
    global.def<ReqestGetRefineValue>("ReqestGetRefineValue", "equipId, option1, option2");
    global.def<GetRefineValue>("GetRefineValue", "equipId -> value1, value2");
    global.def<ReqestRefineEquip>("ReqestRefineEquip", "equipId, option");
    global.def("GetNewToRefine", "-> isNewToRefine", [] { return Session().newToRefine ? 1 : 0; });
    global.def<SetNewToRefine>("SetNewToRefine", "value");
}

}  // namespace tavimor
