#pragma once

#include <vector>

#include "player/display_order.h"
#include "player/player_data.h"
#include "protocol/dungeon_records.h"

namespace tavimor {

// The dungeons that are open for a limited time. Look-ups give null for what is not there.
class ActivityDungeons : public PlayerComponent {
public:
    void Reset() override;

    // Each takes an answer that has just arrived.
    void SetList(std::vector<EventFbInfo> dungeons);
    void SetStates(const std::vector<EventFbComInfo>& states);

    int32_t GetActivityFbInfoCount() const { return static_cast<int32_t>(activityFbList_.size()); }
    const EventFbInfo* GetActivityFbInfoItemByFbId(int32_t id) const;
    // In display order: the running ones first, and within each group the one that ends soonest. -1 outside it.
    int32_t GetActivityFbIdIndexByOrder(int32_t rank) const;
    const EventFbNodeInfo* GetActivityFbNodeInfo(int32_t dungeonId, int32_t node) const;
    const EventFbNodeInfo* GetActivityFbNodeInfoByID(int32_t dungeonId, int32_t nodeId) const;
    int32_t SecondsLeft(const EventFbInfo& dungeon) const;

private:
    void SetActivityFbInfoStatus(const EventFbComInfo& state);
    void ActivityFbOrder();

    std::vector<EventFbInfo> activityFbList_;
    DisplayOrder activityFbOrder_;
    int64_t answerTime_ = 0;
};

void RequestActivityFbInfo();
void RequestUpdateActivityFbInfo();

}  // namespace tavimor
