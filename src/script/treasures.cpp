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

lua::Value GetCimeliaNeedPointsById(int32_t id) {
    const TableRow row = FindRow(Table::Treasures, id);
    return row ? lua::Value(row.Text(kTreasures["pointsNeeded"])) : lua::Value();
}

Results GetCimeliaInfoById(int32_t id) {
    const TableRow row = FindRow(Table::Treasures, id);
    return {row.Text(kTreasures["name"]),  row.Text(kTreasures["text3"]), row.Int(kTreasures["number5"]),
            Owned().AttributePointsOf(id), row.Text(kTreasures["text4"]), Owned().LevelOf(id)};
}

// A player with no treasure in use keeps none until the next account record.
void OnCimeliaChanged(int32_t id) {
    if (GetUserInfo().equipTreasureId != kNoTreasure) GetUserInfo().equipTreasureId = id;
}

}  // namespace

void RegisterTreasureFunctions(ScriptClass& global) {
    global.def("GetEquipTreasureId", "-> treasureId", [] { return GetUserInfo().equipTreasureId; })
        .describe(
            "The id of the treasure that the player has in use, from the user data; -1 for none. Its points "
            "count in every card's attributes from GetHeroBaseInfo_Inherit on.");
    global.def("GetCimeliaCount", "-> count", [] { return Owned().cimeliaList.size(); })
        .describe("How many treasures the player owns, from the server's treasure answer asked at login.");
    global
        .def("GetCimeliaIdByIndex", "position -> treasureId",
             [](int32_t position) { return ValueAt(Owned().cimeliaList, position).cimeliaId; })
        .describe(
            "The id of the owned treasure at that position, from 0, in the server's order; -1 outside the "
            "list.");
    global.def<GetCimeliaNeedPointsById>("GetCimeliaNeedPointsById", "treasureId -> points")
        .describe("The treasure table's text of the points that the treasure needs; nil when the table lacks it.");
    global.def<GetCimeliaInfoById>("GetCimeliaInfoById", "treasureId -> name, text3, value5, points, text4, level")
        .describe(
            "The treasure of that id: its name, the table's columns 3 (a text), 5 (a number) and 4 (a text), "
            "whose meaning the game's data gives, the attribute points that it gives at the player's level of "
            "it, and that level (0 and 0 when the player does not own it). \"\", \"\", 0, 0, \"\" and "
            "the level when the table lacks the row.");

    global.def<RequestCimeliaInfo>("RequestCimeliaInfo")
        .sends({PktCS_ReqCimeliaInfo::kId})
        .describe("Asks the server for the treasures.");
    global.def<RequestChangeCimelia>("ChangeCimelia", "treasureId")
        .describe(
            "Asks the server to put that treasure in use. GED_CHANGE_TREASURE_RESULT follows with the result, "
            "0 for done; OnCimeliaChanged then shows it.")
        .sends({PktCS_ReqTreasure::kId});
    global.def<OnCimeliaChanged>("OnCimeliaChanged", "treasureId")
        .describe(
            "After a change succeeded: makes that treasure the one in use, unless the player had none in use, "
            "which stays so until the next user data.");
}

}  // namespace tavimor
