/*
 * Stores the progress in story, general and hidden dungeons, looks up their nodes, and turns the
 * selection into the form that requests need. NodesAt picks the list for a kind and position,
 * NodesOf first turns an id into a position, and the public node look-ups build on these two.
 * Activity dungeons are kept by ActivityDungeons, so code that handles them has to ask there. A
 * failed look-up passes through as null or -1.
 */
#include "player/dungeons.h"

#include "base/lists.h"
#include "base/numbers.h"
#include "player/activity_dungeons.h"
#include "player/requests.h"
#include "player/user_data.h"
#include "protocol/combat.h"
#include "protocol/dungeons.h"

namespace tavimor {
namespace {

template <class Node>
int32_t PositionOfNode(const std::vector<Node>* nodes, int32_t nodeId) {
    return nodes ? PositionBy(*nodes, &Node::nodeId, nodeId) : -1;
}

// The ids keep the order of the nodes, so FbNodeIndex picks the same node from either list.
std::vector<uint16_t> IdsOf(const auto& nodes) {
    std::vector<uint16_t> ids;
    ids.reserve(nodes.size());
    for (const auto& node : nodes) ids.push_back(node.nodeId);
    return ids;
}

// The kind is taken from the selection, so this suits only a dungeon found through it. Elite
// cannot use it, because its nodes are in jyNodes.
std::optional<SelectedDungeon> Describe(const auto* dungeon) {
    if (!dungeon) return std::nullopt;
    return SelectedDungeon{dungeon->fbId, Player<Dungeons>().selection.FbNodeType, IdsOf(dungeon->nodes)};
}

}  // namespace

// General and hidden dungeons stay. ClearFbInfo empties all three lists but keeps the selection.
void Dungeons::Reset() {
    fbList.clear();
    selection = {};
}

void Dungeons::ClearFbInfo() {
    fbList.clear();
    generalFbList.clear();
    hideFbList.clear();
}

const std::vector<FbNodeInfo>* Dungeons::NodesAt(eFbType type, int32_t position) const {
    // The member to read is passed in because Story and Elite share fbList and differ only in
    // which of its node lists they use.
    const auto nodesOf = [position](const auto& list, auto nodes) {
        const auto* dungeon = ElementAt(list, position);
        return dungeon ? &(dungeon->*nodes) : nullptr;
    };
    switch (type) {
        case eFbType::Story: return nodesOf(fbList, &FbInfo::nodes);
        case eFbType::Elite: return nodesOf(fbList, &FbInfo::jyNodes);
        case eFbType::General: return nodesOf(generalFbList, &GeneralFbInfo::nodes);
        case eFbType::Hidden: return nodesOf(hideFbList, &HideFbInfo::nodes);
        default: return nullptr;
    }
}

const std::vector<FbNodeInfo>* Dungeons::NodesOf(eFbType type, int32_t dungeonId) const {
    // An unknown id gives position -1, for which NodesAt finds no dungeon and returns null.
    if (type == eFbType::General) return NodesAt(type, PositionBy(generalFbList, &GeneralFbInfo::fbId, dungeonId));
    if (type == eFbType::Hidden) return NodesAt(type, PositionBy(hideFbList, &HideFbInfo::fbId, dungeonId));
    return NodesAt(type, PositionBy(fbList, &FbInfo::fbId, dungeonId));
}

const FbNodeInfo* Dungeons::GetFbNodeInfo(int32_t dungeon, int32_t node) const {
    const eFbType type = selection.FbNodeType;
    const auto* nodes = type == eFbType::General ? NodesOf(type, dungeon) : NodesAt(type, dungeon);
    return nodes ? ElementAt(*nodes, node) : nullptr;
}

const FbNodeInfo* Dungeons::GetFbNodeInfoByID(eFbType type, int32_t dungeonId, int32_t nodeId) const {
    const auto* nodes = NodesOf(type, dungeonId);
    return nodes ? FindBy(*nodes, &FbNodeInfo::nodeId, nodeId) : nullptr;
}

const FbNodeInfo* Dungeons::LastNodeOf(eFbType type, int32_t dungeonId) const {
    const auto* nodes = NodesOf(type, dungeonId);
    // An empty list asks for position -1 and so gives null as well.
    return nodes ? ElementAt(*nodes, CountOf(*nodes) - 1) : nullptr;
}

int32_t Dungeons::GetFbNodeIndexByID(int32_t nodeId) const {
    const eFbType type = selection.FbNodeType;
    if (type == eFbType::Activity) {
        // For an activity dungeon FbIndex holds an id, not a position.
        const EventFbInfo* dungeon = Player<ActivityDungeons>().GetActivityFbInfoItemByFbId(selection.FbIndex);
        return PositionOfNode(dungeon ? &dungeon->nodes : nullptr, nodeId);
    }
    // Here FbIndex counts as a position for story and elite dungeons, and as an id for the rest.
    const bool isStory = type == eFbType::Story || type == eFbType::Elite;
    return PositionOfNode(isStory ? NodesAt(type, selection.FbIndex) : NodesOf(type, selection.FbIndex), nodeId);
}

const ExtraDupIds* Dungeons::GetExtraDupByType(eFbType type) const {
    if (type == eFbType::Story) return &extraDupNormal;
    if (type == eFbType::Elite) return &extraDupElite;
    return type == eFbType::General ? &extraDupGeneral : nullptr;
}

std::optional<SelectedDungeon> FindSelectedDungeon() {
    const Dungeons& dungeons = Player<Dungeons>();
    const int32_t index = dungeons.selection.FbIndex;
    const FbInfo* story = ElementAt(dungeons.fbList, index);
    switch (dungeons.selection.FbNodeType) {
        case eFbType::Story: return Describe(story);
        case eFbType::Elite:
            return story ? std::optional(SelectedDungeon{story->fbId, eFbType::Elite, IdsOf(story->jyNodes)})
                         : std::nullopt;
        case eFbType::Activity: return Describe(Player<ActivityDungeons>().GetActivityFbInfoItemByFbId(index));
        case eFbType::General: return Describe(ElementAt(dungeons.generalFbList, index));
        case eFbType::Hidden: return Describe(ElementAt(dungeons.hideFbList, index));
        // Only the id is filled in: the kind stays Activity and there is no node list, so the
        // entry request goes out without a check of the node.
        default: return story ? std::optional(SelectedDungeon{story->fbId}) : std::nullopt;
    }
}

void RequestFbInfoAsk() {
    PktCS_Reqfbstatus request;
    SendEnterGameRequest(request);
}

void ReqHiddenDungeon(int32_t first, int32_t second, int32_t third) {
    PktCS_ReqOpenHideFb request;
    // The value must fit in a signed byte: 200 would go out as -56.
    request.value1 = static_cast<int8_t>(first);
    request.value2 = static_cast<uint16_t>(second);
    request.value3 = static_cast<uint16_t>(third);
    SendRequest(request);
}

void RequestMopup(int32_t first, int32_t second, int32_t third, int32_t fourth) {
    PktCS_ReqMopup request;
    // The first two values must fit in eight signed bits, the last two in sixteen.
    request.value1 = static_cast<int8_t>(first);
    request.value2 = static_cast<int8_t>(second);
    request.value3 = static_cast<int16_t>(third);
    request.value4 = static_cast<int16_t>(fourth);
    SendRequest(request);
}

void RequestStoryDrama() {
    PktCS_ReqUpdateStoryInfo request;
    // Both values are read at the moment of sending, so the account record has to be brought up to
    // date before the call.
    request.dramaValue1 = GetUserInfo().dramaValue1;
    request.dramaValue2 = GetUserInfo().dramaValue2;
    SendRequest(request);
}

}  // namespace tavimor
