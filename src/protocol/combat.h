#pragma once

// Dungeon battles: entering a node, the next round, the result, and sweeps.

#include "protocol/battle_record.h"
#include "protocol/drops.h"
#include "protocol/message.h"

namespace tavimor {

struct PktCS_EnterScene : Request<PktCS_EnterScene, 22> {
    bool confirm = false;  // only confirms the entry already asked for
    uint8_t dungeonId = 0xFF;
    uint32_t nodeId = 0xFFFFFFFF;
    uint8_t dungeonKind = 0xFF;
    int8_t helperSlot = -1;
    int64_t helperUserId = -1;
    int8_t helperKind = -1;  // 0 a friend, 1 a stranger
    Lineup lineup;

    void fields(auto& wire) {
        wire(NAMED(uoid, key, confirm));
        if (confirm) return;
        wire(NAMED(dungeonId, nodeId, dungeonKind, helperSlot, helperUserId, helperKind, lineup));
    }
};

// Asks for the next round; answered, like PktCS_EnterScene, by PktSC_AckCombat.
struct PktCS_ReqCombat : Request<PktCS_ReqCombat, 23> {
    static constexpr uint8_t eReqResurgeType_Slots = 0;
    static constexpr uint8_t eReqResurgeType_CostGem = 1;
    static constexpr size_t kMaxReliveSlots = 5;

    bool resurge = false;
    uint8_t m_nReqResurgeType = eReqResurgeType_Slots;
    std::vector<uint8_t> reliveSlots;  // 255 for a card that holds no slot
    bool formationChanged = false;
    Lineup formation;

    void fields(auto& wire) {
        wire(NAMED(key, uoid, resurge));
        if (resurge) wire(NAMED(AtMost(m_nReqResurgeType, eReqResurgeType_CostGem)));
        if (resurge && m_nReqResurgeType == eReqResurgeType_Slots) {
            wire(NAMED(List<uint8_t>(reliveSlots, kMaxReliveSlots)));
        }
        wire(NAMED(formationChanged));
        if (formationChanged) wire(NAMED(formation));
    }
};

struct PktSC_AckCombat : Answer<PktSC_AckCombat, 24> {
    uint8_t dungeonKind = 0xFF;
    uint8_t dungeonId = 0xFF;
    uint32_t nodeId = 0xFFFFFFFF;
    uint8_t sceneRound = 0;
    uint8_t sceneRoundCount = 0;
    uint8_t reliveLimit = 0;
    uint8_t helperSlot = 0xFF;
    int16_t helperTemplateId = -1;
    Combat_Unit_Data battle;
    Dropout_Notify_t drops;
    uint8_t reliveCount = 0;
    uint8_t destroyCount = 0;
    int32_t gold = 0;  // the player's totals after the battle
    int32_t diamonds = 0;

    void fields(auto& wire) {
        wire(NAMED(dungeonKind, dungeonId, nodeId, sceneRound, sceneRoundCount, reliveLimit));
        wire(NAMED(helperSlot, helperTemplateId, battle, drops));
        wire(NAMED(reliveCount, destroyCount, gold, diamonds));
    }
};

struct PktCS_ReqCombatStatement : Request<PktCS_ReqCombatStatement, 33> {
    bool flag = false;

    void fields(auto& wire) { wire(NAMED(key, uoid, flag)); }
};

// A place in the node's ranking, in the short form that follows a battle.
struct StatementRank {
    int64_t user_id = -1;
    int64_t facebook_id = -1;
    std::string userName;
    int32_t point = 0;
    int32_t cardid = -1;

    constexpr void fields(auto& wire) {
        wire(NAMED(user_id, facebook_id, FixedText<kNameSize>(userName), point, cardid));
    }
};
static_assert(WireSizeOf<StatementRank>() == 41);

// What the player can share on the social network after a battle.
struct StatementShare {
    int64_t firstId = -1;
    int64_t secondId = -1;
    int32_t firstValue = 0;
    std::string name;
    int32_t secondValue = -1;

    constexpr void fields(auto& wire) {
        wire(NAMED(firstId, secondId, firstValue, FixedText<kNameSize>(name), secondValue));
    }
};
static_assert(WireSizeOf<StatementShare>() == 41);

struct PktSC_CombatStatement : Answer<PktSC_CombatStatement, 34> {
    CombatStatement_t reward;
    int32_t nodePoints = 0;
    std::vector<StatementRank> ranks;
    bool isNo4 = false;
    bool hasShare = false;
    StatementShare share;

    void fields(auto& wire) {
        wire(NAMED(reward, Unread<4>(), nodePoints, List<int16_t>(ranks, 4), isNo4, hasShare));
        if (hasShare) wire(NAMED(share));
    }
};

// A sweep: up to five battles settled at once. The scripts choose the four values.
struct PktCS_ReqMopup : Request<PktCS_ReqMopup, 235> {
    int8_t value1 = 0;
    int8_t value2 = -1;
    int16_t value3 = -1;
    int16_t value4 = -1;

    void fields(auto& wire) { wire(NAMED(uoid, key, value1, value2, value3, value4)); }
};

struct PktSC_AckMopup : Answer<PktSC_AckMopup, 236> {
    int8_t result = -1;
    std::vector<SweepStatement> sweeps;

    void fields(auto& wire) { wire(NAMED(result, List<int8_t>(sweeps, 5))); }
};

}  // namespace tavimor
