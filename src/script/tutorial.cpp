#include "player/tutorial.h"

#include <cstdlib>

#include "base/log.h"
#include "base/value_cast.h"
#include "core/device_config.h"
#include "core/game_tables.h"
#include "core/number_list.h"
#include "core/tables/dungeons.h"
#include "player/session.h"
#include "script/getters.h"

namespace tavimor {
namespace {

// Only the scripts know what the columns mean. Three of the texts have a variant for 16:9 screens.
enum class NewcomerColumn {
    Id,
    Value1,
    Text1,
    Text2 = 5,
    Text3,
    TallText3,
    Text4,
    TallText4,
    Value2,
    Text5,
    Text6,
    TallText6
};

// A place is two numbers separated by "|".
enum class StepColumn {
    Text = 1,
    Place1,
    TallPlace1,
    Place2,
    Place3,
    TallPlace3,
    NoticeValue1,
    NoticeText1,
    NoticeValue2,
    NoticeValue3,
    NoticeText2,
    NoticeValue4,
    NoticeText3
};

enum class PartColumn { Value = 1, Text1, Text2, StepIds };

enum class StudyTipColumn { Text = 1, Group };

int GetNewComerNum() {
    const int count = RowCount(Table::Newcomer);
    LogInfo("newcomernum = {}", count);
    return count;
}

lua::Results GetNewComerInfo(int32_t id) {
    using enum NewcomerColumn;
    const TableRow step = FindRow(Table::Newcomer, id);
    if (!step) return {};
    const bool tall = CGameDeviceConfig::IsRatio16X9();
    return {step.Int(Id),
            step.Int(Value1),
            step.Text(Text1),
            step.Text(Text2),
            step.Text(tall ? TallText3 : Text3),
            step.Text(tall ? TallText4 : Text4),
            step.Int(Value2),
            step.Text(Text5),
            step.Text(tall ? TallText6 : Text6)};
}

bool HasGuide(TableRow node) { return node.Int(DungeonNodeColumn::HasGuide) == 1; }

lua::Results GuideText(TableRow node) { return {HasGuide(node) ? node.Text(DungeonNodeColumn::GuideText) : ""}; }

lua::Results GuidePart(TableRow part) {
    using enum PartColumn;
    const std::vector<int32_t> steps = string_split(part.Text(StepIds));
    if (steps.empty()) return {};
    return {part.Int(Value), part.Text(Text1), part.Text(Text2), steps.size(), steps.front()};
}

// -1 for a step that points nowhere.
lua::Results GuideStep(TableRow step) {
    using enum StepColumn;
    if (CValueCast::strToInt(step.Text(TallPlace1)) == -1) return {-1};
    const bool tall = CGameDeviceConfig::IsRatio16X9();
    lua::Results results{step.Id(), step.Text(Text)};
    for (const StepColumn column : {tall ? TallPlace1 : Place1, Place2, tall ? TallPlace3 : Place3}) {
        const std::vector<int32_t> place = string_split(step.Text(column));
        if (place.size() < 2) return {};
        results.add({place[0], place[1]});
    }
    return results;
}

lua::Results GuideNotice(TableRow step) {
    using enum StepColumn;
    return {step.Int(NoticeValue1), step.Text(NoticeText1), step.Int(NoticeValue2), step.Int(NoticeValue3),
            step.Text(NoticeText2), step.Int(NoticeValue4), step.Text(NoticeText3)};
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
    std::erase_if(tips, [group](TableRow tip) { return tip.Int(StudyTipColumn::Group) != group; });
    if (tips.empty()) return std::nullopt;
    return tips[static_cast<size_t>(random_long()) % tips.size()].Text(StudyTipColumn::Text);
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
    global.def<RequestTeach>("RequestTeach", "step, value");
    global.def<SetNewcomerFinish>("SetNewcomerFinish");
    global.def("GetGameBeginMovie", "-> isShown", [] { return Session().gameBeginMovie; });
}

}  // namespace tavimor
