/*
 * Gives scripts the treasure table joined with what the player owns, and lets them ask the server
 * for a change. Fixed facts come from the table row, levels and points from Player<Treasures>, and
 * the treasure in use from the user record.
 */
#include "player/treasures.h"

#include "core/tables/treasures.h"
#include "player/user_data.h"
#include "protocol/treasures.h"
#include "script/getters.h"

namespace tavimor {
namespace {

using lua::Results;

constexpr int32_t kNoTreasure = -1;

Treasures& Owned() { return Player<Treasures>(); }

// The points go out as the table's text, not as a number; an id without a row gives an empty
// value.
lua::Value GetCimeliaNeedPointsById(int32_t id) {
    const TableRow row = FindRow(Table::Treasures, id);
    return row ? lua::Value(row.Text(kTreasures["pointsNeeded"])) : lua::Value();
}

Results GetCimeliaInfoById(int32_t id) {
    const TableRow row = FindRow(Table::Treasures, id);
    // Scripts read these by position, so the order must match the names given at registration,
    // where number5 is called value5.
    return {row.Text(kTreasures["name"]),  row.Text(kTreasures["text3"]), row.Int(kTreasures["number5"]),
            Owned().AttributePointsOf(id), row.Text(kTreasures["text4"]), Owned().LevelOf(id)};
}

// A player with no treasure in use keeps none until the next account record.
void OnCimeliaChanged(int32_t id) {
    if (GetUserInfo().equipTreasureId != kNoTreasure) GetUserInfo().equipTreasureId = id;
}

}  // namespace

void RegisterTreasureFunctions(ScriptClass& global) {
    global.def("GetEquipTreasureId", "-> treasureId", [] { return GetUserInfo().equipTreasureId; });
    global.def("GetCimeliaCount", "-> count", [] { return Owned().cimeliaList.size(); });
    global.def("GetCimeliaIdByIndex", "position -> treasureId",
               [](int32_t position) { return ValueAt(Owned().cimeliaList, position).cimeliaId; });
    global.def<GetCimeliaNeedPointsById>("GetCimeliaNeedPointsById", "treasureId -> points");
    global.def<GetCimeliaInfoById>("GetCimeliaInfoById", "treasureId -> name, text3, value5, points, text4, level");

    global.def<RequestCimeliaInfo>("RequestCimeliaInfo")
        .sends({PktCS_ReqCimeliaInfo::kId})
        .describe("Asks the server for the treasures.");
    // Sending the request and noting the new id on the device are two separate script functions,
    // this one and OnCimeliaChanged.
    global.def<RequestChangeCimelia>("ChangeCimelia", "treasureId").sends({PktCS_ReqTreasure::kId});
    global.def<OnCimeliaChanged>("OnCimeliaChanged", "treasureId");
}

}  // namespace tavimor
