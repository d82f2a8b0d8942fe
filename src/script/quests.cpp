/*
 * Gives scripts the quests and the day's activity tasks, with their progress and rewards, and
 * sends the request for a reward. Fixed texts and numbers come from the quest and activity tables,
 * the day's tasks and reward tiers from the server's constants, and what the player has done from
 * his Quests and ActiveTasks state. Quest getters take a quest id, while the lists of activity
 * tasks and tiers go by index. The setters for activity progress and drawn tiers change the state
 * on the device; the reward itself is asked for through RequestMsgQuestPrize.
 */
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

// Scripts get one number whatever the reward type. For List6 it is the first entry of the list, so
// a list that starts with 501 gives 501 and an empty one gives -1; for other types the text of
// rewardCards is turned into a number.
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
    // Counted only for a quest that can be taken up and is not done; otherwise the default
    // TaskProgress stands in. It has to come before the daily dungeon step below, which may clear
    // the available flag.
    const TaskProgress task = available && !done ? QuestProgress(quest) : TaskProgress();
    // Copied into a string of its own, because a daily dungeon quest replaces the text of the
    // table.
    std::string description(quest.Text(kQuests["description"]));
    if (ConditionOf(quest) == EnumTaskConditionType::DailyDungeon) {
        const std::string place = GetQuestEveryDayDescription(quest.Text(kQuests["parameters"]));
        // When the dictionary lacks "Clearance", an empty text takes its place and the node's name
        // stands alone.
        description = std::string(CGameTableDataPool::SharedPool()->GetStrByDic("Clearance").value_or("")) + place;
        // This can take availability away but not grant it: a quest whose prerequisite keeps it
        // closed stays closed even when a node is named.
        available = available && !place.empty();
    }
    // The 16 values must keep the order of the names registered for GetTaskInfo, as scripts read
    // them by position. The flags done and available are turned into int, so scripts receive 1 or
    // 0 and not a boolean; they go out as status and prerequisiteStatus.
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
    // Keeps "cannot tell yet" apart from "no": without the quest table the script gets nothing,
    // and false means that the table was there and no quest qualified.
    if (!IsLoaded(Table::Quests)) return std::nullopt;
    return Player<Quests>().IsAnyTaskObtainable();
}

Results GetActiveTaskInfo(int32_t index) {
    // Kept in a named local, as the pointer taken from it on the next line is read until the end
    // of the method.
    const auto tasks = Constants().g_active_degree_task_config.Sent();
    const ActiveDegreeTaskConfig* task = ElementAt(tasks, index);
    // The index selects the server's entry, and the taskId in that entry selects the table row. A
    // bad index and an id without a row both end in an empty row, so one check covers the two
    // cases.
    const TableRow row = task ? FindRow(Table::ActiveTasks, task->taskId) : TableRow();
    if (!row) return {};
    // Two of the server's numbers are woven in between the table's columns: value1 in fifth place
    // and value2 in seventh.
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
    // The second value tells a listed task with no progress yet (0, true) from one that is not on
    // the day's list (0, false).
    return {task ? task->progress : 0, task != nullptr};
}

// Gives the server's tier as it is, without a table lookup, so a tier cannot be dropped for want
// of a row as a task can.
Results GetActiveTaskRewardInfo(int32_t index) {
    const auto tiers = Constants().g_active_degree_reward_config.Sent();
    const ActiveDegreeRewardConfig* tier = ElementAt(tiers, index);
    if (!tier) return {};
    return {tier->id, tier->value1, tier->value2, tier->reward_type, tier->reward_id, tier->reward_num};
}

void RegisterActiveTasks(ScriptClass& global) {
    global.def("GetActiveTaskNum", "-> count", [] { return Constants().g_active_degree_task_config.count; })
        .describe("How many activity tasks the day has, from the server's constants after login.");
    global
        .def<GetActiveTaskInfo>(
            "GetActiveTaskInfo",
            "index -> id, number1, text2, text3, serverValue1, text5, serverValue2, number7, number8")
        .describe(
            "The day's activity task at that index, from 0: its id and columns 1, 2, 3, 5, 7 and 8 of its row "
            "of the activity task table, with the two numbers that the server's constants give it after text3 "
            "and text5. Nothing when the table lacks the task. Their meaning lies with the game's data.");
    global.def<GetActiveTaskProgress>("GetActiveTaskProgress", "taskId -> progress, isListed")
        .describe(
            "The player's progress in the activity task of that id, from the server's activity answer at "
            "login and what the game counted since, and true; 0 and false when the day's list lacks it.");
    global
        .def("SetActiveTaskProgress", "taskId, amount",
             [](int32_t taskId, int32_t amount) { Player<ActiveTasks>().SetActiveTaskProgress(taskId, amount); })
        .describe("Adds that amount to the progress of the activity task of that id on this device.");
    global.def("GetActiveTaskRewardNum", "-> count", [] { return Constants().g_active_degree_reward_config.count; })
        .describe("How many reward tiers the activity points unlock, from the server's constants after login.");
    global
        .def<GetActiveTaskRewardInfo>("GetActiveTaskRewardInfo",
                                      "index -> id, value1, value2, rewardTypes, rewardIds, rewardNumbers")
        .describe(
            "The reward tier at that index, from 0, as the server's constants give it: its id, two numbers "
            "whose meaning the server gives, then three texts split by \"|\": the kinds, ids and amounts of "
            "its rewards.");
    global
        .def("GetActiveTaskStatus", "tier -> isDrawn",
             [](int32_t tier) {
                 // All tiers share one number with one bit for each: a state of 5, binary 101,
                 // gives 1 for tiers 0 and 2 and 0 for tier 1.
                 return int{IntegerBitFlag::get_bit_flag(Player<ActiveTasks>().activeDegreeDrawState, tier)};
             })
        .describe("1 when the reward of that tier, 0 to 31, was taken today, else 0 (also outside 0 to 31).");
    global
        .def("SetActiveTaskStatus", "tier, isDrawn",
             [](int32_t tier, int32_t drawn) {
                 // Changes one bit and leaves the other tiers alone: from state 5, marking tier 1
                 // as taken gives 7, and clearing tier 0 gives 4.
                 IntegerBitFlag::set_bit_flag(Player<ActiveTasks>().activeDegreeDrawState, tier, drawn);
             })
        .describe(
            "Marks the reward of that tier taken (1) or not (0) on this device; any other value, or a tier "
            "outside 0 to 31, changes nothing.");
}

}  // namespace

void RegisterQuestFunctions(ScriptClass& global) {
    RegisterActiveTasks(global);
    global.def("GetTaskNum", "-> count", [] { return RowCount(Table::Quests); })
        .describe("How many quests the quest table has.");
    // RowGetter turns the script's quest id into a table row, which is why TaskInfo takes a row
    // and does no lookup itself.
    global
        .def("GetTaskInfo",
             "questId -> number10, taskType, name, description, text4, text5, prerequisite, number9, parameters, "
             "rewardType, rewardValue, target, progress, status, prerequisiteStatus, conditionType",
             RowGetter(Table::Quests, TaskInfo))
        .describe(
            "The quest of that id: the quest table's number10, its task type (0 to 3, -1 another), name, "
            "description, text4 and text5, the id of the quest that it requires, number9, its condition's "
            "parameters, its reward type (6, 4, 3, 2 items, 1 or 0 a number, -1 none) and value, its target and "
            "progress, 1 when done, 1 when it can be taken up, and its condition type. A daily dungeon quest shows "
            "\"Clearance\" of str.tsv and today's node as its description, and cannot be taken up without one. "
            "The progress is counted only for a quest that is open and can be taken up; else target 1, progress 0.");
    global.def("GetTaskCoin", "questId -> coin", CellGetter(Table::Quests, {CellAt(kQuests["gold"])}))
        .describe("The coins that the quest of that id gives, from the quest table.");
    // Reads the same done mark as the status value of GetTaskInfo, without building the other
    // values.
    global.def("GetQuestStatusWithID", "questId -> isDone", [](int32_t id) { return int{Player<Quests>().IsDone(id)}; })
        .describe(
            "1 when the quest of that id is done (its reward taken), from the server's quest answer at login, "
            "else 0; 1 for an id outside 0 to 1499.");
    global.def("GetTaskUnRewardedNum", "-> count", [] { return Player<Quests>().GetQuestDoneUnGetRewardCount(); })
        .describe(
            "How many quests that can be taken up have reached their target, their reward not yet taken; "
            "a quest whose taskType is -1 is not counted.");
    global.def<IsAnyTaskObtainable>("IsAnyTaskObtainable", "-> isObtainable")
        .describe(
            "Whether any quest not yet done, whose required quest is done, has reached its target, so that "
            "its reward could be taken now; nothing without the quest table.");
    // One request serves both kinds of reward, so the meaning of the first argument depends on the
    // second: a quest id with kind 0, a tier index with kind 1.
    global.def<RequestMsgQuestPrize>("ReqTaskCompleteWithID", "id, rewardKind")
        .describe(
            "Asks the server for a reward: rewardKind 0 that of the quest of that id, 1 that of the activity "
            "reward tier at that index. On success the quest is marked done or the tier taken, what it gives "
            "is added, and GED_USER_DATA_CHANGED_USER_INFO and GED_UPDATE_MISSION follow; a refusal of a "
            "tier, or of a quest with result 2, raises GED_MISSION_ERROR.")
        .sends({PktCS_ReqObtainQuestPrize::kId});
}

}  // namespace tavimor
