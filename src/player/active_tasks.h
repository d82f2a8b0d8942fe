#pragma once

#include <vector>

#include "player/player_data.h"
#include "protocol/quests.h"

namespace tavimor {

// The tasks whose progress the client counts itself, ahead of the server's word.
inline constexpr int32_t kStrengthenTask = 2;
inline constexpr int32_t kComposeChipTask = 11;
inline constexpr int32_t kArenaBattleTask = 12;
inline constexpr int32_t kAcceptFriendTask = 17;

// The day's activity ("active degree") tasks, and which of their reward tiers have been drawn.
class ActiveTasks : public PlayerComponent {
public:
    void Reset() override { activeDegreeData.clear(); }

    // Null for a task that is not among the day's.
    ActiveDegree* Find(int32_t taskId);
    // Adds a positive amount.
    void SetActiveTaskProgress(int32_t taskId, int32_t amount);

    std::vector<ActiveDegree> activeDegreeData;
    uint32_t activeDegreeDrawState = 0;  // a bit for each tier
};

void RequestActiveTaskInfo();

}  // namespace tavimor
