/*
 * Turns rows of the tutorial tables into flat lists of results for scripts, and passes on the
 * player's tutorial progress and the tutorial requests to the server. Some columns come in a plain
 * and a wide form, and the wide one is read on a 16:9 screen. Functions that take a TableRow are
 * registered through RowGetter with their table; the others find their rows themselves.
 */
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
    // Scripts take these by position, so the order is fixed by the names at registration. Only
    // text6, text8 and text12 have a wide form; the other columns serve both screen shapes.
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

// Exactly 1 counts as yes; any other number in the column means no guide.
bool HasGuide(TableRow node) { return node.Int(kDungeonNodes["hasGuide"]) == 1; }

// The flag decides, not the text: a guide text in the row of an unflagged node does not reach the
// script.
lua::Results GuideText(TableRow node) { return {HasGuide(node) ? node.Text(kDungeonNodes["guideText"]) : ""}; }

lua::Results GuidePart(TableRow part) {
    const std::vector<int32_t> steps = string_split(part.Text(kNewHandParts["stepIds"]));
    // A part without steps gives no results at all, which also keeps front() from being called on
    // an empty list. Steps 5, 6 and 7 would give a count of 3 and a first id of 5.
    if (steps.empty()) return {};
    return {part.Int(kNewHandParts["number1"]), part.Text(kNewHandParts["text2"]), part.Text(kNewHandParts["text3"]),
            steps.size(), steps.front()};
}

// -1 for a step that points nowhere.
lua::Results GuideStep(TableRow step) {
    // The wide column alone marks such a step, whatever the screen's shape, so a table row must
    // carry the -1 there. The script then gets that single number in place of the id.
    if (CValueCast::strToInt(step.Text(kNewHandSteps["firstPlaceWide"])) == -1) return {-1};
    const bool wide = CGameDeviceConfig::IsRatio16X9();
    lua::Results results{step.Id(), step.Text(kNewHandSteps["text"])};
    // Three places of two numbers follow the id and the text, eight values in all. The second
    // place has no wide form.
    for (const Column column :
         {wide ? kNewHandSteps["firstPlaceWide"] : kNewHandSteps["firstPlace"], kNewHandSteps["secondPlace"],
          wide ? kNewHandSteps["thirdPlaceWide"] : kNewHandSteps["thirdPlace"]}) {
        const std::vector<int32_t> place = string_split(step.Text(column));
        // One place with fewer than two numbers drops the whole answer, the id and text already
        // gathered included. Numbers after the second are ignored.
        if (place.size() < 2) return {};
        results.add({place[0], place[1]});
    }
    return results;
}

// Reads the same table as GuideStep, but other columns, so one step id serves both script
// functions.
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
    // Filters a fresh list of all the table's rows on each call, so the cost grows with the table,
    // not with the group.
    std::erase_if(tips, [group](TableRow tip) { return tip.Int(kStudyTips["group"]) != group; });
    // Must come before the draw, since a remainder by zero is undefined.
    if (tips.empty()) return std::nullopt;
    // The remainder picks the index: a draw of 7 among 3 tips gives index 1, the second tip. The
    // list of rows ends with this call, so the returned view relies on text that the table itself
    // keeps.
    return tips[static_cast<size_t>(random_long()) % tips.size()].Text(kStudyTips["text"]);
}

}  // namespace

void RegisterTutorialFunctions(ScriptClass& global) {
    global.def<GetNewComerNum>("GetNewComerNum", "-> count");
    global.def<GetNewComerInfo>("GetNewComerInfo",
                                "id -> id, value1, text1, text2, text3, text4, value2, text5, text6");
    global.def("GetIsShowNewComer", "nodeId -> isShown",
               RowGetter(Table::DungeonNodes, [](TableRow node) -> lua::Results { return {HasGuide(node)}; }));
    global.def("GetNewComerCombatInfo", "nodeId -> text", RowGetter(Table::DungeonNodes, GuideText));
    global.def("GetTableData_NewHandPart", "partId -> value, text1, text2, stepCount, firstStepId",
               RowGetter(Table::NewHandParts, GuidePart));
    global.def("GetTableData_NewHandSteps", "stepId -> id, text, x1, y1, x2, y2, x3, y3",
               RowGetter(Table::NewHandSteps, GuideStep));
    global.def("GetTableData_NewHandStepsNotice", "stepId -> value1, text1, value2, value3, text2, value4, text3",
               RowGetter(Table::NewHandSteps, GuideNotice));
    global.def<GetNewhandInfo>("GetNewhandInfo", "-> state, isPart0Done, isPart1Done, isPart2Done, isPart3Done");
    global.def<GetStudyInfo>("GetStudyInfo", "group -> text");
    global.def<RequestTeach>("RequestTeach", "stepKind, stepValue")
        .sends({PktCS_ReqTeach::kId})
        .describe("Tells the server of a step of the tutorial: stepKind 0 a stage, 1 a part, and its value.");
    global.def<SetNewcomerFinish>("SetNewcomerFinish").sends({PktCS_ReqFinishTeach::kId});
    global.def("GetGameBeginMovie", "-> isShown", [] { return Session().gameBeginMovie; });
}

}  // namespace tavimor
