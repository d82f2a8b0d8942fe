#include "player/quests.h"

#include "base/value_cast.h"
#include "core/dictionary.h"
#include "core/number_list.h"
#include "core/tables/quests.h"
#include "player/active_tasks.h"
#include "player/constants.h"
#include "protocol/quests.h"
#include "script/getters.h"
#include "script/table_cells.h"

namespace tavimor {
namespace {

using lua::Results;

int32_t RewardValue(TableRow quest) {
    if (RewardTypeOf(quest) != QuestRewardType::List6) return CValueCast::strToInt(quest.Text(kQuests["rewardCards"]));
    const std::vector<int32_t> rewards = string_split(quest.Text(kQuests["rewardList6"]));
    return rewards.empty() ? -1 : rewards.front();
}

// A daily quest names today's node in place of its description, and is not available without one; its progress
// is still shown, as the plays are counted whether or not a node is named.
Results TaskInfo(TableRow quest) {
    const bool done = Player<Quests>().IsDone(quest.Id());
    bool available = Player<Quests>().IsAvailable(quest);
    const TaskProgress task = available && !done ? QuestProgress(quest) : TaskProgress();
    std::string description(quest.Text(kQuests["description"]));
    if (ConditionOf(quest) == EnumTaskConditionType::DailyDungeon) {
        const std::string place = GetQuestEveryDayDescription(quest.Text(kQuests["parameters"]));
        description = std::string(CGameTableDataPool::SharedPool()->GetStrByDic("Clearance").value_or("")) + place;
        available = available && !place.empty();
    }
    return {quest.Int(kQuests["number10"]),
            TaskTypeOf(quest),
            quest.Text(kQuests["name"]),
            description,
            quest.Text(kQuests["text4"]),
            quest.Text(kQuests["text5"]),
            quest.Int(kQuests["prerequisite"]),
            quest.Int(kQuests["number9"]),
            quest.Text(kQuests["parameters"]),
            RewardTypeOf(quest),
            RewardValue(quest),
            task.target,
            task.progress,
            int{done},
            int{available},
            ConditionOf(quest)};
}

std::optional<bool> IsAnyTaskObtainable() {
    if (!IsLoaded(Table::Quests)) return std::nullopt;
    return Player<Quests>().IsAnyTaskObtainable();
}

Results GetActiveTaskInfo(int32_t index) {
    const auto tasks = Constants().g_active_degree_task_config.Sent();
    const ActiveDegreeTaskConfig* task = ElementAt(tasks, index);
    const TableRow row = task ? FindRow(Table::ActiveTasks, task->taskId) : TableRow();
    if (!row) return {};
    return {row.Id(),
            row.Int(kActiveTasks["number1"]),
            row.Text(kActiveTasks["text2"]),
            row.Text(kActiveTasks["text3"]),
            task->value1,
            row.Text(kActiveTasks["text5"]),
            task->value2,
            row.Int(kActiveTasks["number7"]),
            row.Int(kActiveTasks["number8"])};
}

Results GetActiveTaskProgress(int32_t taskId) {
    const ActiveDegree* task = Player<ActiveTasks>().Find(taskId);
    return {task ? task->progress : 0, task != nullptr};
}

Results GetActiveTaskRewardInfo(int32_t index) {
    const auto tiers = Constants().g_active_degree_reward_config.Sent();
    const ActiveDegreeRewardConfig* tier = ElementAt(tiers, index);
    if (!tier) return {};
    return {tier->id, tier->value1, tier->value2, tier->reward_type, tier->reward_id, tier->reward_num};
}

void RegisterActiveTasks(ScriptClass& global) {
    global.def("GetActiveTaskNum", "-> count", [] { return Constants().g_active_degree_task_config.count; });
    global.def<GetActiveTaskInfo>("GetActiveTaskInfo",
                                  "index -> id, value1, text2, text3, entryValue1, text5, entryValue2, value7, value8");
    global.def<GetActiveTaskProgress>("GetActiveTaskProgress", "taskId -> progress, isListed");
    global.def("SetActiveTaskProgress", "taskId, amount",
               [](int32_t taskId, int32_t amount) { Player<ActiveTasks>().SetActiveTaskProgress(taskId, amount); });
    global.def("GetActiveTaskRewardNum", "-> count", [] { return Constants().g_active_degree_reward_config.count; });
    global.def<GetActiveTaskRewardInfo>("GetActiveTaskRewardInfo",
                                        "index -> id, value1, value2, rewardTypes, rewardIds, rewardNumbers");
    global.def("GetActiveTaskStatus", "bit -> isSet", [](int32_t tier) {
        return int{IntegerBitFlag::get_bit_flag(Player<ActiveTasks>().activeDegreeDrawState, tier)};
    });
    global.def("SetActiveTaskStatus", "bit, state", [](int32_t tier, int32_t drawn) {
        IntegerBitFlag::set_bit_flag(Player<ActiveTasks>().activeDegreeDrawState, tier, drawn);
    });
}

}  // namespace

void RegisterQuestFunctions(ScriptClass& global) {
    RegisterActiveTasks(global);
    global.def("GetTaskNum", "-> count", [] { return RowCount(Table::Quests); });
    global.def("GetTaskInfo",
               "questId -> value10, taskType, name, description, text4, text5, prerequisite, value9, parameters, "
               "rewardType, rewardValue, target, progress, status, prerequisiteStatus, conditionType",
               RowGetter(Table::Quests, TaskInfo));
    global.def("GetTaskCoin", "questId -> coin", CellGetter(Table::Quests, {CellAt(kQuests["gold"])}));
    global.def("GetQuestStatusWithID", "questId -> status",
               [](int32_t id) { return int{Player<Quests>().IsDone(id)}; });
    global.def("GetTaskUnRewardedNum", "-> count", [] { return Player<Quests>().GetQuestDoneUnGetRewardCount(); });
    global.def<IsAnyTaskObtainable>("IsAnyTaskObtainable", "-> isObtainable");
    global.def<RequestMsgQuestPrize>("ReqTaskCompleteWithID", "questId, rewardKind")
        .sends({PktCS_ReqObtainQuestPrize::kId});
}

}  // namespace tavimor
