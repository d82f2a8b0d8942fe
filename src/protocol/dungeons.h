/*
 * Carries dungeon state from the server in full lists and in a shorter update, along with rankings
 * and small requests that unlock, share or record something. An answer's id is its request's plus
 * one. The three state answers stop after a nonzero result, while the other answers with lists
 * send them whatever the result is, so the two groups cannot share one reading rule.
 */
#pragma once

// Dungeon progress, activity dungeons, node rankings and the story scenes seen.

#include "protocol/dungeon_records.h"
#include "protocol/message.h"

namespace tavimor {

// These three limits go with lists counted in a uint8_t. A limit above 255 would need a wider
// count, which changes the wire format.
inline constexpr size_t kMaxGeneralDungeons = 50;
inline constexpr size_t kMaxHiddenDungeons = 50;
inline constexpr size_t kMaxActivityDungeons = 64;

struct PktCS_Reqfbstatus : KeyUoidRequest<25> {};

struct PktSC_Ackfbstatus : Answer<PktSC_Ackfbstatus, 26> {
    int8_t result = -1;
    std::vector<FbInfo> storyDungeons;
    std::vector<GeneralFbInfo> generalDungeons;
    std::vector<HideFbInfo> hiddenDungeons;
    ExtraDupIds extraNormal;
    ExtraDupIds extraElite;

    void fields(auto& wire) {
        wire(NAMED(result));
        // A failed answer ends here, so just the result byte travels and the lists stay as they
        // were, empty in a new message. Reading on would run past the data.
        if (result != 0) return;
        wire(NAMED(List<uint8_t>(storyDungeons, MaxFBCount)));
        wire(NAMED(List<uint8_t>(generalDungeons, kMaxGeneralDungeons)));
        wire(NAMED(List<uint8_t>(hiddenDungeons, kMaxHiddenDungeons), extraNormal, extraElite));
    }
};

struct PktCS_ReqEventfbstate : KeyUoidRequest<27> {};

struct PktSC_AckEventfbState : Answer<PktSC_AckEventfbState, 28> {
    int8_t result = -1;
    std::vector<EventFbInfo> dungeons;

    void fields(auto& wire) {
        wire(NAMED(result));
        if (result == 0) wire(NAMED(List<uint8_t>(dungeons, kMaxActivityDungeons)));
    }
};

struct PktCS_ReqEventfbcomstate : KeyUoidRequest<29> {};

// The short form of PktSC_AckEventfbState. Its entries have an fbId but no names or node ids, and
// nodes are told apart by position alone, so they make sense only beside the full list received
// earlier.
struct PktSC_AckEventfbComState : Answer<PktSC_AckEventfbComState, 30> {
    int8_t result = -1;
    std::vector<EventFbComInfo> states;

    void fields(auto& wire) {
        wire(NAMED(result));
        if (result == 0) wire(NAMED(List<uint8_t>(states, kMaxActivityDungeons)));
    }
};

// The scripts choose the three values.
struct PktCS_ReqOpenHideFb : Request<PktCS_ReqOpenHideFb, 101> {
    int8_t value1 = 0;
    uint16_t value2 = 0xFFFF;
    uint16_t value3 = 0;

    void fields(auto& wire) { wire(NAMED(key, uoid, value1, value2, value3)); }
};

struct PktSC_AckOpenHideFb : Answer<PktSC_AckOpenHideFb, 102> {
    int8_t result = -1;
    uint32_t starCount = 0;
    std::vector<HideFbInfo> hiddenDungeons;

    // Unlike in PktSC_Ackfbstatus, the list is sent for a nonzero result too, so its count has to
    // be present even when it is zero.
    void fields(auto& wire) { wire(NAMED(result, starCount, List<uint8_t>(hiddenDungeons, kMaxHiddenDungeons))); }
};

struct PktCS_ReqGetNodeRank : Request<PktCS_ReqGetNodeRank, 167> {
    int8_t dungeonKind = 0;
    // Both ids are 32 bits wide here, though FbInfo holds a uint8_t and FbNodeInfo a uint16_t. An
    // unset fbId of 0xFF widens to 255, not to this default of 0xFFFFFFFF.
    uint32_t dungeonId = 0xFFFFFFFF;
    uint32_t nodeId = 0xFFFFFFFF;

    void fields(auto& wire) { wire(NAMED(key, uoid, dungeonKind, dungeonId, nodeId)); }
};

struct PktSC_AckGetNodeRank : Answer<PktSC_AckGetNodeRank, 168> {
    int8_t result = -1;
    std::vector<NodePoint> ranks;
    bool isNo4 = false;

    void fields(auto& wire) { wire(NAMED(result, List<int16_t>(ranks, 4), isNo4)); }
};

struct PktCS_ReqShareNodeRank : KeyUoidRequest<169> {};
struct PktSC_AckShareNodeRank : ResultAnswer<170> {};

struct PktCS_ReqStoryFbRank1st : KeyUoidRequest<191> {};

struct PktSC_AckStoryFbRank1st : Answer<PktSC_AckStoryFbRank1st, 192> {
    int8_t result = -1;
    std::vector<StoryFbRank1st> storyFBRank;

    // The count is an int8_t, so MaxFBCount, which also bounds the story dungeons in
    // PktSC_Ackfbstatus, cannot pass 127 without a wider count here.
    void fields(auto& wire) { wire(NAMED(result, List<int8_t>(storyFBRank, MaxFBCount))); }
};

struct PktCS_ReqUpdateStoryInfo : Request<PktCS_ReqUpdateStoryInfo, 233> {
    int32_t dramaValue1 = -1;
    int32_t dramaValue2 = -1;

    void fields(auto& wire) { wire(NAMED(key, uoid, dramaValue1, dramaValue2)); }
};

struct PktSC_AckUpdateStoryInfo : ResultAnswer<234> {};

}  // namespace tavimor
