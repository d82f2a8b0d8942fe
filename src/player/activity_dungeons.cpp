/*
 * Keeps the limited-time dungeons as the last answer gave them, together with their display order
 * and the time of that answer. A full list replaces everything; a later state answer only updates
 * dungeons already in the list. Both paths end by stamping the time and rebuilding the order, so
 * that ranks and remaining seconds belong to the same answer.
 */
#include "player/activity_dungeons.h"

#include "base/clock.h"
#include "base/lists.h"
#include "player/requests.h"
#include "protocol/dungeons.h"

namespace tavimor {

void ActivityDungeons::Reset() {
    activityFbList_.clear();
    activityFbOrder_.Clear();
    answerTime_ = 0;
}

void ActivityDungeons::SetList(std::vector<EventFbInfo> dungeons) {
    activityFbList_ = std::move(dungeons);
    // The empty list changes no dungeon, but the call stamps the time and rebuilds the order,
    // which would otherwise index the old list.
    SetStates({});
}

void ActivityDungeons::SetStates(const std::vector<EventFbComInfo>& states) {
    answerTime_ = WallSeconds();
    for (const EventFbComInfo& state : states) SetActivityFbInfoStatus(state);
    ActivityFbOrder();
}

void ActivityDungeons::SetActivityFbInfoStatus(const EventFbComInfo& state) {
    EventFbInfo* dungeon = FindBy(activityFbList_, &EventFbInfo::fbId, state.fbId);
    if (!dungeon) return;
    dungeon->activityState = state.activityState;
    dungeon->secondsLeft = state.secondsLeft;
    // Nodes are paired by position, not by id, and the shorter list sets the end.
    for (size_t i = 0; i < state.nodes.size() && i < dungeon->nodes.size(); ++i) {
        dungeon->nodes[i].nodeState = state.nodes[i].nodeState;
        dungeon->nodes[i].nodeStateValue = state.nodes[i].nodeStateValue;
    }
}

// The key wraps for very long times, and the screens show the order that results.
void ActivityDungeons::ActivityFbOrder() {
    constexpr uint8_t kRunning = 1;
    constexpr uint32_t kPositionsPerSecond = 100;
    activityFbOrder_.Rebuild(activityFbList_, [](const EventFbInfo& dungeon, int32_t position) {
        // False sorts before true, so running dungeons lead. The position separates equal times:
        // 60 seconds at position 3 gives 6003.
        return std::pair(dungeon.activityState != kRunning, dungeon.secondsLeft * kPositionsPerSecond + position);
    });
}

const EventFbInfo* ActivityDungeons::GetActivityFbInfoItemByFbId(int32_t id) const {
    return FindBy(activityFbList_, &EventFbInfo::fbId, id);
}

int32_t ActivityDungeons::GetActivityFbIdIndexByOrder(int32_t rank) const {
    const EventFbInfo* dungeon = ElementAt(activityFbList_, activityFbOrder_.IndexAt(rank));
    return dungeon ? dungeon->fbId : -1;
}

const EventFbNodeInfo* ActivityDungeons::GetActivityFbNodeInfo(int32_t dungeonId, int32_t node) const {
    const EventFbInfo* dungeon = GetActivityFbInfoItemByFbId(dungeonId);
    return dungeon ? ElementAt(dungeon->nodes, node) : nullptr;
}

const EventFbNodeInfo* ActivityDungeons::GetActivityFbNodeInfoByID(int32_t dungeonId, int32_t nodeId) const {
    const EventFbInfo* dungeon = GetActivityFbInfoItemByFbId(dungeonId);
    return dungeon ? FindBy(dungeon->nodes, &EventFbNodeInfo::nodeId, nodeId) : nullptr;
}

int32_t ActivityDungeons::SecondsLeft(const EventFbInfo& dungeon) const {
    // 600 seconds left in an answer taken at 1000 are 540 at 1060. The result goes negative once
    // the time is over.
    return static_cast<int32_t>(dungeon.secondsLeft + answerTime_ - WallSeconds());
}

void RequestActivityFbInfo() { SendRequest<PktCS_ReqEventfbstate>(); }

void RequestUpdateActivityFbInfo() { SendRequest<PktCS_ReqEventfbcomstate>(); }

}  // namespace tavimor
