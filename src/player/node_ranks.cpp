/*
 * Sorts the first-place records of story nodes into two lists by kind, and requests ranks for a
 * node of the selected dungeon.
 */
#include "player/node_ranks.h"

#include "base/numbers.h"
#include "player/dungeons.h"
#include "player/requests.h"
#include "protocol/dungeons.h"

namespace tavimor {

void NodeRanks::SetStoryFB1stRanks(const std::vector<StoryFbRank1st>& ranks) {
    storyFbRank1stLists_ = {};
    // The comparison is the index: kind 0 goes to list 0, kinds 1 and 3 both to list 1. The order
    // within a list is kept.
    for (const StoryFbRank1st& rank : ranks) storyFbRank1stLists_[rank.rankKind != 0].push_back(rank);
}

const StoryFbRank1st* NodeRanks::GetStoryFB1stRankPoint(int32_t index, int32_t kind) const {
    return ElementAt(storyFbRank1stLists_[kind != 0], index);
}

void RequestGetNodeRank(int32_t nodeId) {
    const std::optional<SelectedDungeon> dungeon = FindSelectedDungeon();
    if (!dungeon) return;
    PktCS_ReqGetNodeRank request;
    request.dungeonKind = static_cast<int8_t>(dungeon->kind);
    request.dungeonId = dungeon->id;
    // Dungeons without node ids leave the field at its default.
    if (dungeon->nodeIds) request.nodeId = static_cast<uint32_t>(nodeId);
    SendRequest(request);
}

void RequestFB1setRank() { SendRequest<PktCS_ReqStoryFbRank1st>(); }

}  // namespace tavimor
