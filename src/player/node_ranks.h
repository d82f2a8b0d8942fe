#pragma once

#include <array>
#include <vector>

#include "player/player_data.h"
#include "protocol/dungeon_records.h"

namespace tavimor {

// The best players of the node last asked about, and who holds the first place of each story node.
class NodeRanks : public PlayerComponent {
public:
    void Reset() override { storyFbRank1stLists_ = {}; }

    void SetStoryFB1stRanks(const std::vector<StoryFbRank1st>& ranks);
    // Of the first list for kind 0, else of the second. Null outside it.
    const StoryFbRank1st* GetStoryFB1stRankPoint(int32_t index, int32_t kind) const;

    std::vector<NodePoint> nodeRankList;
    int32_t IsNodeRankNo4 = 0;

private:
    std::array<std::vector<StoryFbRank1st>, 2> storyFbRank1stLists_;
};

// For a node of the selected dungeon; nothing is sent when that is missing.
void RequestGetNodeRank(int32_t nodeId);
void RequestFB1setRank();

}  // namespace tavimor
