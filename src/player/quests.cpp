/*
 * Joins the quest table, the server's done flags and the progress measured from the model to tell
 * which quests can be shown, claimed or described. The two checks for claimable quests start from
 * the rows not yet done, then test prerequisites and progress; the count also applies the level
 * limit and the time window. The remaining functions read a row's place, reward or type, or send
 * requests.
 */
#include "player/quests.h"

#include <algorithm>

#include "base/lists.h"
#include "core/dictionary.h"
#include "core/game_tables.h"
#include "core/number_list.h"
#include "core/tables/dungeons.h"
#include "core/tables/quests.h"
#include "player/dungeons.h"
#include "player/requests.h"
#include "player/session.h"
#include "player/user_data.h"

namespace tavimor {
namespace {

constexpr int kPvPQuestLevel = 10;
constexpr int kTaskTypeCount = 4;

// The ids are taken to run from 0, so one beyond the number of rows is never looked at.
std::vector<TableRow> UnfinishedQuests(const Quests& quests) {
    std::vector<TableRow> rows;
    for (int32_t id = 0; id < RowCount(Table::Quests); ++id) {
        if (const TableRow row = FindRow(Table::Quests, id); row && !quests.IsDone(id)) rows.push_back(row);
    }
    return rows;
}

std::string Place(std::string_view region, std::string_view node) {
    return std::string(region).append("-").append(node);
}

std::string StoryPlace(int32_t dungeonId, int32_t nodeId) {
    const TableRow dungeon = FindRow(Table::Dungeons, dungeonId);
    const TableRow node = FindRow(Table::DungeonNodes, nodeId);
    // If either row is missing the text is empty, not half a place.
    return dungeon && node ? Place(dungeon.Text(kDungeons["name"]), node.Text(kDungeonNodes["name"])) : "";
}

std::string GeneralPlace(int32_t faction, int32_t nodeId) {
    constexpr std::string_view kFactionKeys[] = {"qungen", "wugen", "shugen", "weigen"};
    const TableRow node = FindRow(Table::DungeonNodes, nodeId);
    // A negative faction gives an empty text. One past the four keys still gives a place, but with
    // nothing before the dash.
    if (faction < 0 || !node) return {};
    const std::string_view* key = ElementAt(kFactionKeys, faction);
    const std::string_view name = node.Text(kDungeonNodes["name"]);
    // A node name of "-1" stands for no name, so the text then ends with the dash.
    return Place(key ? CGameTableDataPool::SharedPool()->GetStrByDic(*key).value_or("") : "", name == "-1" ? "" : name);
}

}  // namespace

bool Quests::IsPrerequisiteDone(TableRow quest) const { return IsDone(quest.Int(kQuests["prerequisite"])); }

bool Quests::IsAvailable(TableRow quest) const {
    // Only PvP quests have a level limit: at level 9 they are hidden, at 10 they show.
    const bool tooEarly =
        ConditionOf(quest) == EnumTaskConditionType::PvPBattles && GetUserInfo().level < kPvPQuestLevel;
    return IsPrerequisiteDone(quest) && !tooEarly && !IsOutsideItsWindow(quest.Id());
}

int32_t Quests::GetQuestDoneUnGetRewardCount() const {
    return static_cast<int32_t>(std::ranges::count_if(UnfinishedQuests(*this), [this](TableRow quest) {
        // Progress is measured last because it can walk whole lists of cards or equipment; the
        // cheaper tests drop most work first. A task type of -1 keeps a quest out of the count
        // even when it is reached.
        return IsAvailable(quest) && quest.Int(kQuests["taskType"]) != -1 && QuestProgress(quest).IsReached();
    }));
}

bool Quests::IsAnyTaskObtainable() const {
    return std::ranges::any_of(UnfinishedQuests(*this), [this](TableRow quest) {
        const TaskProgress task = QuestProgress(quest);
        // A negative progress is refused although it may reach a lower target, as -1 would reach
        // -2.
        return IsPrerequisiteDone(quest) && task.progress >= 0 && task.IsReached();
    });
}

bool Quests::IsOutsideItsWindow(int32_t id) const {
    const QuestActivityTime* window = FindBy(questActivityTimeCache, &QuestActivityTime::questId, id);
    const auto now = static_cast<uint32_t>(Session().GetSyncTime());
    // A quest without a window is never outside. With start 1000 and duration 100, 1100 is still
    // inside and 1101 is not. The start is tested first so that the difference is not taken for an
    // earlier time.
    return window && (now < window->startTime || now - window->startTime > window->duration);
}

EnumTaskConditionType ConditionOf(TableRow quest) {
    return static_cast<EnumTaskConditionType>(quest.Int(kQuests["condition"]));
}

TaskProgress QuestProgress(TableRow quest) {
    // A condition number without a rule gives 0 of 1, so such a quest is never reached.
    return QuestProgress(ConditionOf(quest), quest.Text(kQuests["parameters"]));
}

std::string GetQuestEveryDayDescription(std::string_view parameters) {
    const std::vector<int32_t> numbers = string_split(parameters);
    const QuestParams& today = GetUserInfo().questParams;
    // Only the first number counts, as the kind of dungeon; a text without numbers falls through
    // to the empty result.
    switch (numbers.empty() ? eFbType::None : static_cast<eFbType>(numbers.front())) {
        case eFbType::Story: return StoryPlace(today.commonDungeonId, today.commonNodeId);
        case eFbType::Elite: return StoryPlace(today.jyDungeonId, today.jyNodeId);
        case eFbType::General: return GeneralPlace(today.genFaction, today.genNodeId);
        default: return {};
    }
}

QuestRewardType RewardTypeOf(TableRow quest) {
    // The tests run down the numbers of QuestRewardType, so the first hit is the highest: a row
    // with both cards and 100 gold gives Cards. A text of "-1" means that the reward is absent,
    // and a new type must be inserted at its rank.
    if (!quest) return QuestRewardType::None;
    if (quest.Text(kQuests["rewardList6"]) != "-1") return QuestRewardType::List6;
    if (quest.Text(kQuests["rewardItems"]) != "-1") return QuestRewardType::Items;
    if (quest.Text(kQuests["rewardCards"]) != "-1") return QuestRewardType::Cards;
    if (quest.Text(kQuests["rewardList2"]) != "-1") return QuestRewardType::List2;
    if (quest.Int(kQuests["gold"]) > 0) return QuestRewardType::Gold;
    return quest.Int(kQuests["diamonds"]) > 0 ? QuestRewardType::Diamonds : QuestRewardType::None;
}

int32_t TaskTypeOf(TableRow quest) {
    const int32_t type = quest.Int(kQuests["taskType"]);
    return quest && type >= 0 && type < kTaskTypeCount ? type : -1;
}

void RequestQuestInfoAsk() { SendRequest<PktCS_ReqQuestInfo>(); }

void RequestMsgQuestPrize(int32_t id, QuestKind kind) {
    // There is room for one id, so a second request before the first answer replaces it.
    Player<Quests>().requestQuestPrizeId = id;
    PktCS_ReqObtainQuestPrize request;
    request.kind = kind;
    request.questId = id;
    SendRequest(request);
}

}  // namespace tavimor
