#pragma once

// Dungeons ("fb") and their nodes. The numbered values are carried for the scripts.

#include "protocol/ids.h"

namespace tavimor {

inline constexpr size_t MaxFBCount = 99;
inline constexpr size_t MaxFBNodecount = 30;
inline constexpr size_t kDungeonNameSize = 25;
inline constexpr size_t kNodeNameSize = 33;

// General and hidden dungeons send a node whole; story dungeons send less of it.
struct FbNodeInfo {
    static constexpr int8_t kCleared = 4;

    uint16_t nodeId = 0;
    std::string name;
    int8_t state = 0;
    int8_t nodeParam1 = -1;
    uint8_t nodeParam2 = 0;
    uint32_t nodeParam3 = 0xFFFFFFFF;
    uint8_t nodeParam4 = 0;
    uint8_t nodeParam5 = 0;
    int16_t nodeParam6 = -1;

    constexpr void fields(auto& wire) {
        wire(NAMED(nodeId, CountedFixedText<kNodeNameSize>(name), state));
        wire(NAMED(nodeParam1, nodeParam2, nodeParam3, nodeParam4, nodeParam5, nodeParam6));
    }

    void storyFields(auto& wire, bool elite) {
        wire(NAMED(nodeId, Text<uint8_t>(name, kNodeNameSize), state));
        wire(NAMED(nodeParam1, nodeParam2, nodeParam3, nodeParam4));
        if (elite) wire(NAMED(nodeParam6));
    }
};
static_assert(WireSizeOf<FbNodeInfo>() == 47);

// A story dungeon, with its normal and its elite nodes.
struct FbInfo {
    uint8_t fbId = 0xFF;
    std::string name;
    uint8_t fbParam = 0xFF;
    std::vector<FbNodeInfo> nodes;
    std::vector<FbNodeInfo> jyNodes;

    void fields(auto& wire) {
        wire(NAMED(fbId, Text<uint8_t>(name, kDungeonNameSize), fbParam));
        wire(NAMED(Count<uint8_t>(nodes, MaxFBNodecount), Count<uint8_t>(jyNodes, MaxFBNodecount)));
        for (FbNodeInfo& node : nodes) node.storyFields(wire, false);
        for (FbNodeInfo& node : jyNodes) node.storyFields(wire, true);
    }
};

struct GeneralFbInfo {
    uint8_t fbId = 0xFF;
    std::string name;
    uint8_t fbParam1 = 0;  // a yes or no in a general dungeon
    uint8_t fbParam2 = 0;  // a yes or no in a hidden one
    std::vector<FbNodeInfo> nodes;

    void fields(auto& wire) {
        wire(NAMED(fbId, Text<uint8_t>(name, kDungeonNameSize), fbParam1, fbParam2));
        wire(NAMED(List<uint8_t>(nodes, MaxFBNodecount)));
    }
};

using HideFbInfo = GeneralFbInfo;

struct ExtraDupIds {
    std::array<uint8_t, 5> dupIds{0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    std::array<float, 5> dupCounts{};

    constexpr void fields(auto& wire) { wire(NAMED(dupIds, Unread<3>(), dupCounts)); }
};
static_assert(WireSizeOf<ExtraDupIds>() == 28);

struct EventFbNodeInfo {
    uint16_t nodeId = 0xFFFF;
    std::string name;
    uint8_t eventNodeParam = 0;
    uint32_t eventNodeValue = 0xFFFFFFFF;
    int8_t nodeState = -1;
    int16_t nodeStateValue = -1;

    void fields(auto& wire) {
        wire(NAMED(nodeId, Text<uint8_t>(name, kNodeNameSize), eventNodeParam, eventNodeValue));
        wire(NAMED(nodeState, nodeStateValue));
    }
};

// An activity dungeon, open for a limited time.
struct EventFbInfo {
    uint8_t fbId = 0xFF;
    std::string name;
    uint8_t activityState = 0;
    uint32_t secondsLeft = 0xFFFFFFFF;  // from the moment the answer arrived
    int8_t eventFbParam = -1;
    std::vector<EventFbNodeInfo> nodes;

    void fields(auto& wire) {
        wire(NAMED(fbId, Text<uint8_t>(name, kDungeonNameSize), activityState, secondsLeft));
        wire(NAMED(eventFbParam, List<int8_t>(nodes, MaxFBNodecount)));
    }
};

// What has changed in an activity dungeon and its first nodes.
struct EventFbComInfo {
    struct Node {
        int8_t nodeState = -1;
        int16_t nodeStateValue = -1;
    };

    uint8_t fbId = 0xFF;
    uint8_t activityState = 0;
    uint32_t secondsLeft = 0;
    std::vector<Node> nodes;

    void fields(auto& wire) {
        wire(NAMED(fbId, activityState, secondsLeft, Count<uint8_t>(nodes, MaxFBNodecount)));
        for (Node& node : nodes) wire(NAMED(node.nodeState));
        for (Node& node : nodes) wire(NAMED(node.nodeStateValue));
    }
};

struct PointCardInfo {
    int32_t cardid = -1;  // the card's template
    int32_t value1 = 0;
    int32_t value2 = -1;

    constexpr void fields(auto& wire) { wire(NAMED(cardid, value1, value2)); }
};
static_assert(WireSizeOf<PointCardInfo>() == 12);

// A place in a node's ranking.
struct NodePoint {
    int64_t user_id = -1;
    int64_t facebook_id = -1;
    std::string userName;
    int32_t pointParam1 = 0;
    int32_t point = 0;
    uint32_t pointParam2 = 0xFFFFFFFF;
    int32_t pointParam3 = 0;
    std::vector<PointCardInfo> cards;

    void fields(auto& wire) {
        wire(NAMED(user_id, facebook_id, FixedText<kNameSize>(userName), pointParam1, point));
        wire(NAMED(pointParam2, pointParam3, List<int8_t>(cards, kLineupSize)));
    }
};

// Who holds the first place of a node.
struct NodeRank1st {
    int32_t rankNodeId = -1;
    int64_t holderId = -1;  // on the social network

    constexpr void fields(auto& wire) { wire(NAMED(rankNodeId, holderId)); }
};
static_assert(WireSizeOf<NodeRank1st>() == 12);

struct StoryFbRank1st {
    int32_t rankFbId = -1;
    uint8_t rankKind = 0xFF;
    std::vector<NodeRank1st> nodes;

    void fields(auto& wire) { wire(NAMED(rankFbId, rankKind, List<int8_t>(nodes, MaxFBNodecount))); }
};

}  // namespace tavimor
