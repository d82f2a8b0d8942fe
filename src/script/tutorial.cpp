#include "player/tutorial.h"

#include <cstdlib>

#include "base/log.h"
#include "base/value_cast.h"
#include "core/device_config.h"
#include "core/game_tables.h"
#include "core/number_list.h"
#include "core/tables/dungeons.h"
#include "core/tables/tutorial.h"
#include "player/session.h"
#include "protocol/quests.h"
#include "script/getters.h"

namespace tavimor {
namespace {

int GetNewComerNum() {
    const int count = RowCount(Table::Newcomer);
    LogInfo("newcomernum = {}", count);
    return count;
}

lua::Results GetNewComerInfo(int32_t id) {
    const TableRow step = FindRow(Table::Newcomer, id);
    if (!step) return {};
    const bool wide = CGameDeviceConfig::IsRatio16X9();
    return {step.Int(kNewcomer["id"]),
            step.Int(kNewcomer["number1"]),
            step.Text(kNewcomer["text2"]),
            step.Text(kNewcomer["text5"]),
            step.Text(wide ? kNewcomer["text6Wide"] : kNewcomer["text6"]),
            step.Text(wide ? kNewcomer["text8Wide"] : kNewcomer["text8"]),
            step.Int(kNewcomer["number10"]),
            step.Text(kNewcomer["text11"]),
            step.Text(wide ? kNewcomer["text12Wide"] : kNewcomer["text12"])};
}

bool HasGuide(TableRow node) { return node.Int(kDungeonNodes["hasGuide"]) == 1; }

lua::Results GuideText(TableRow node) { return {HasGuide(node) ? node.Text(kDungeonNodes["guideText"]) : ""}; }

lua::Results GuidePart(TableRow part) {
    const std::vector<int32_t> steps = string_split(part.Text(kNewHandParts["stepIds"]));
    if (steps.empty()) return {};
    return {part.Int(kNewHandParts["number1"]), part.Text(kNewHandParts["text2"]), part.Text(kNewHandParts["text3"]),
            steps.size(), steps.front()};
}

// -1 for a step that points nowhere.
lua::Results GuideStep(TableRow step) {
    if (CValueCast::strToInt(step.Text(kNewHandSteps["firstPlaceWide"])) == -1) return {-1};
    const bool wide = CGameDeviceConfig::IsRatio16X9();
    lua::Results results{step.Id(), step.Text(kNewHandSteps["text"])};
    for (const Column column :
         {wide ? kNewHandSteps["firstPlaceWide"] : kNewHandSteps["firstPlace"], kNewHandSteps["secondPlace"],
          wide ? kNewHandSteps["thirdPlaceWide"] : kNewHandSteps["thirdPlace"]}) {
        const std::vector<int32_t> place = string_split(step.Text(column));
        if (place.size() < 2) return {};
        results.add({place[0], place[1]});
    }
    return results;
}

lua::Results GuideNotice(TableRow step) {
    return {step.Int(kNewHandSteps["number7"]), step.Text(kNewHandSteps["text8"]),
            step.Int(kNewHandSteps["number9"]), step.Int(kNewHandSteps["number10"]),
            step.Text(kNewHandSteps["text11"]), step.Int(kNewHandSteps["number12"]),
            step.Text(kNewHandSteps["text13"])};
}

lua::Results GetNewhandInfo() {
    const NewHandInfo& info = Player<Tutorial>().newHandInfo;
    return {info.newhand_state, info.is_part_done(0), info.is_part_done(1), info.is_part_done(2), info.is_part_done(3)};
}

// The C library's generator, which nothing here seeds; never negative.
long random_long() { return lrand48(); }

// Any one tip of the group.
std::optional<std::string_view> GetStudyInfo(int32_t group) {
    std::vector<TableRow> tips = Rows(Table::StudyTips);
    std::erase_if(tips, [group](TableRow tip) { return tip.Int(kStudyTips["group"]) != group; });
    if (tips.empty()) return std::nullopt;
    return tips[static_cast<size_t>(random_long()) % tips.size()].Text(kStudyTips["text"]);
}

}  // namespace

void RegisterTutorialFunctions(ScriptClass& global) {
    global.def<GetNewComerNum>("GetNewComerNum", "-> count")
        .describe("How many rows the newcomer table has; the log says \"newcomernum = count\".");
    global
        .def<GetNewComerInfo>("GetNewComerInfo",
                              "id -> id, number1, text2, text5, text6, text8, number10, text11, text12")
        .describe(
            "A row of the newcomer table, its cells as the tables page names them; on a 16:9 screen text6, "
            "text8 and text12 come from the row's 16:9 columns.");
    global
        .def("GetIsShowNewComer", "nodeId -> isShown",
             RowGetter(Table::DungeonNodes, [](TableRow node) -> lua::Results { return {HasGuide(node)}; }))
        .describe("Whether the dungeon node's row marks it for a tutorial guide (its hasGuide cell is 1).");
    global.def("GetNewComerCombatInfo", "nodeId -> text", RowGetter(Table::DungeonNodes, GuideText))
        .describe("The dungeon node's guide text where its row marks it for a guide, else \"\".");
    global
        .def("GetTableData_NewHandPart", "partId -> number1, text2, text3, stepCount, firstStepId",
             RowGetter(Table::NewHandParts, GuidePart))
        .describe(
            "A part of the tutorial from its table: a number and two texts as the tables page names them, "
            "how many steps it lists and the first step's id; nothing for a part that lists none.");
    global
        .def("GetTableData_NewHandSteps", "stepId -> id, text, firstX, firstY, secondX, secondY, thirdX, thirdY",
             RowGetter(Table::NewHandSteps, GuideStep))
        .describe(
            "A tutorial step: its id, its text and three points, the first and third from the row's 16:9 "
            "columns on a 16:9 screen; the one value -1 for a step whose 16:9 first point is -1, and nothing "
            "when a point lacks a number.");
    global
        .def("GetTableData_NewHandStepsNotice", "stepId -> number7, text8, number9, number10, text11, number12, text13",
             RowGetter(Table::NewHandSteps, GuideNotice))
        .describe("The notice cells of a tutorial step's row, as the tables page names them.");
    global.def<GetNewhandInfo>("GetNewhandInfo", "-> state, isPart0Done, isPart1Done, isPart2Done, isPart3Done")
        .describe(
            "The player's tutorial state from the record at login (-1 before), and whether parts 0 to 3 "
            "are done; later parts are not reported.");
    global.def<GetStudyInfo>("GetStudyInfo", "group -> text")
        .describe(
            "A tip of that group from the study tips table, picked at random; nothing for a group without "
            "one.");
    global.def<RequestTeach>("RequestTeach", "stepKind, stepValue")
        .sends({PktCS_ReqTeach::kId})
        .describe("Tells the server of a step of the tutorial: stepKind 0 a stage, 1 a part, and its value.");
    global.def<SetNewcomerFinish>("SetNewcomerFinish")
        .describe("Marks the tutorial finished in the player's record and tells the server.")
        .sends({PktCS_ReqFinishTeach::kId});
    global.def("GetGameBeginMovie", "-> isShown", [] { return Session().gameBeginMovie; })
        .describe(
            "Whether the opening movie has been shown on this device, from the settings file; false at "
            "first; nothing in the library sets it.");
}

}  // namespace tavimor
