#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "player/player_data.h"
#include "protocol/quests.h"
#include "resources/table.h"

// The server says which quests are done; how far the others have come, the client works out from the rest of the model.
// A "quest" parameter is a row of the quest table.
namespace tavimor {

enum class EnumTaskConditionType : int32_t {
    VipProgress = 2,
    TaskValue3,
    PlayerLevel,
    TaskValue5,
    TaskValue6,
    NodeCleared,
    Cards,
    Equipment,
    FriendsInvited,
    Shares,
    Treasure = 13,
    CardsOwned,
    PvPBattles,
    DailyDungeon = 17,
    Counter18,
    Counters19,
    BagEnlargements,
    AccountBound,
    Counters22,
    PlunderChips = 26
};

// As it starts, that of a quest which cannot be finished.
struct TaskProgress {
    bool IsReached() const { return progress >= target; }

    int32_t progress = 0;
    int32_t target = 1;
};

class Quests : public PlayerComponent {
public:
    void Reset() override { questStates = {}; }

    // An id that no quest can have counts as done, so that -1 is "no prerequisite".
    bool IsDone(int32_t id) const { return questStates.BitValue(static_cast<size_t>(id)) != 0; }
    bool IsPrerequisiteDone(TableRow quest) const;
    // The prerequisite is done, and neither the player's level nor the quest's time window hides it.
    bool IsAvailable(TableRow quest) const;
    int32_t GetQuestDoneUnGetRewardCount() const;
    // Unlike the count, this ignores what hides a quest.
    bool IsAnyTaskObtainable() const;

    QuestFlags questStates;
    std::vector<QuestActivityTime> questActivityTimeCache;
    int32_t requestQuestPrizeId = 0;  // The answer does not repeat it.

private:
    bool IsOutsideItsWindow(int32_t id) const;
};

EnumTaskConditionType ConditionOf(TableRow quest);
TaskProgress QuestProgress(EnumTaskConditionType type, std::string_view parameters);
TaskProgress QuestProgress(TableRow quest);
// "Dungeon-node" of today's node of the group that the parameters name; empty when there is none.
std::string GetQuestEveryDayDescription(std::string_view parameters);

// Scripts know these numbers.
enum class QuestRewardType : int32_t { None = -1, Diamonds, Gold, List2, Cards, Items, List6 = 6 };

// Of several rewards, the one with the highest number.
QuestRewardType RewardTypeOf(TableRow quest);
// 0 to 3, or -1.
int32_t TaskTypeOf(TableRow quest);

void RequestQuestInfoAsk();
// The id is a quest's, or the position of an activity reward tier.
void RequestMsgQuestPrize(int32_t id, QuestKind kind);

}  // namespace tavimor
