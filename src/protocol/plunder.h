/*
 * Lays out the messages of the chip game. A chip's template id ties many of them together: it
 * selects the list of targets, goes into the fight or the composing, and comes back in their
 * answers and in the records. The userId of a target from PktSC_AckPlunderTargetsList goes back as
 * targetUserId in PktCS_ReqPlunderPvp. Requests differ in whether key or uoid goes first, so the
 * start of one fields() cannot simply be copied to another.
 */
#pragma once

// Card chips: taking them from other players, protecting them, and composing cards from them.

#include "protocol/battle_record.h"
#include "protocol/message.h"
#include "protocol/pvp_records.h"

namespace tavimor {

// The chips of one card.
struct CHIP_INFO {
    uint16_t templateId = 0xFFFF;
    uint16_t count = 0;
    uint32_t protectTime = 0;
    uint16_t litCount = 0;

    constexpr void fields(auto& wire) { wire(NAMED(templateId, count, protectTime, litCount)); }
};
// 2 + 2 + 4 + 2 bytes: the wire has no padding, which sizeof would include.
static_assert(WireSizeOf<CHIP_INFO>() == 10);

struct PktCS_ReqChipInfo : Request<PktCS_ReqChipInfo, 137> {
    int64_t ownerId = -1;

    void fields(auto& wire) { wire(NAMED(key, uoid, ownerId)); }
};

struct PktSC_AckChipInfo : Answer<PktSC_AckChipInfo, 138> {
    int8_t result = -1;
    std::vector<CHIP_INFO> chips;
    int32_t protectTime = 0;

    void fields(auto& wire) { wire(NAMED(result, List<uint16_t>(chips, 512), protectTime)); }
};

// The numbered values are carried for the scripts.
struct PLUNDER_TARGET_INFO {
    int64_t userId = -1;  // of a robot: its row in the robot table
    uint8_t level = 0;
    std::string name;
    uint16_t value1 = 0;
    uint8_t byte2 = 0;
    uint32_t value2 = 0;
    uint16_t value3 = 0;
    uint8_t byte3 = 0;
    uint16_t value4 = 0;
    uint16_t value5 = 0;
    uint16_t value6 = 0;
    int8_t isRobot = 0;

    constexpr void fields(auto& wire) {
        wire(NAMED(userId, level, FixedText<kNameSize>(name), value1, byte2, value2, value3));
        wire(NAMED(byte3, value4, value5, value6, isRobot));
    }
};
// The name takes kNameSize bytes, 17, and the other fields 26.
static_assert(WireSizeOf<PLUNDER_TARGET_INFO>() == 43);

struct PktCS_ReqPlunderTargetsList : Request<PktCS_ReqPlunderTargetsList, 139> {
    int32_t chipTemplateId = -1;

    void fields(auto& wire) { wire(NAMED(key, uoid, chipTemplateId)); }
};

struct PktSC_AckPlunderTargetsList : Answer<PktSC_AckPlunderTargetsList, 140> {
    static constexpr int8_t kUnchanged = -1;

    int8_t targetCount = 0;  // or kUnchanged; not checked against the slots
    std::array<PLUNDER_TARGET_INFO, 6> slots;

    // A view into slots, valid as long as this packet is. The count goes through UsedSlots because
    // it comes unchecked from the server, and kUnchanged converted to a size would be an enormous
    // length.
    std::span<const PLUNDER_TARGET_INFO> Targets() const {
        return {slots.data(), UsedSlots(targetCount, slots.size())};
    }

    // All six slots travel even if fewer are used: 4 + 1 + 6 * 43 = 263 bytes.
    void fields(auto& wire) { wire(NAMED(Unread<4>(), targetCount, slots)); }
};

enum class ChipComposeMode : int8_t { Compose, Light };

struct PktCS_ReqPlunderCompose : Request<PktCS_ReqPlunderCompose, 141> {
    int32_t chipTemplateId = -1;
    ChipComposeMode mode = ChipComposeMode::Compose;

    void fields(auto& wire) { wire(NAMED(key, uoid, chipTemplateId, mode)); }
};

struct PktSC_AckPlunderCompose : Answer<PktSC_AckPlunderCompose, 142> {
    int8_t result = -1;
    int32_t chipTemplateId = -1;
    ChipComposeMode mode = ChipComposeMode::Compose;

    void fields(auto& wire) { wire(NAMED(result, chipTemplateId, mode)); }
};

struct PktCS_ReqPlunderProtect : Request<PktCS_ReqPlunderProtect, 143> {
    uint16_t protectValue = 0xFFFF;
    int8_t protectKind = -1;

    void fields(auto& wire) { wire(NAMED(key, uoid, protectValue, protectKind)); }
};

struct PktSC_AckPlunderProtect : Answer<PktSC_AckPlunderProtect, 144> {
    int8_t result = -1;
    uint16_t protectValue = 0xFFFF;
    int8_t protectKind = -1;

    void fields(auto& wire) { wire(NAMED(result, protectValue, protectKind)); }
};

struct PktCS_ReqPlunderPvp : Request<PktCS_ReqPlunderPvp, 145> {
    enum class Mode : int8_t { Plunder, Revenge, WithHelper };

    Mode mode = Mode::Plunder;
    int64_t targetUserId = -1;
    int64_t helperUserId = -1;
    Lineup lineup;  // not sent when a helper fights
    int32_t chipTemplateId = -1;
    uint32_t fightTime = 0;
    // A robot's id is a table row and not a player's id, so this flag must match the target that
    // targetUserId was taken from.
    int8_t isRobot = 0;

    void fields(auto& wire) {
        wire(NAMED(uoid, key, mode, targetUserId, helperUserId));
        // helperUserId decides here, not mode: WithHelper with an id of -1 would still send the
        // line-up, so the two have to be set together.
        if (helperUserId == -1) wire(NAMED(lineup));
        wire(NAMED(chipTemplateId, fightTime, isRobot));
    }
};

struct PktSC_AckPlunderPvp : Answer<PktSC_AckPlunderPvp, 146> {
    int8_t result = -1;
    int64_t targetUserId = -1;
    Combat_Unit_Data battle;
    int32_t chipTemplateId = -1;
    uint32_t plunderValue = 0;
    TeamCmp ownTeam;
    TeamCmp opponentTeam;
    std::vector<PvpExtraReward> rewards;

    void fields(auto& wire) {
        wire(NAMED(result, targetUserId, battle, chipTemplateId, plunderValue));
        wire(NAMED(ownTeam, opponentTeam, List<int8_t>(rewards, kMaxPvpRewards)));
    }
};

struct PLUNDER_RECORD {
    int8_t result = 0;
    int64_t userId = -1;  // the other player
    std::string name;
    int16_t chipTemplateId = 0;
    uint16_t plunderValue = 0;
    int32_t recordValue = 0;

    constexpr void fields(auto& wire) {
        // A second block as long as the name is passed over, and it counts in the 52 bytes: 1 + 1
        // + 8 + 17 + 17 + 2 + 2 + 4.
        wire(NAMED(Unread<1>(), result, userId, FixedText<kNameSize>(name), Unread<kNameSize>()));
        wire(NAMED(chipTemplateId, plunderValue, recordValue));
    }
};
static_assert(WireSizeOf<PLUNDER_RECORD>() == 52);

// A past fight.
struct PlunderFight {
    PLUNDER_RECORD record;
    TeamCmp ownTeam;
    TeamCmp opponentTeam;

    // The size varies with the cards listed in both teams, so a fight cannot be skipped by a fixed
    // number of bytes.
    void fields(auto& wire) { wire(NAMED(record, ownTeam, opponentTeam)); }
};

struct PktCS_ReqPlunderRecord : KeyUoidRequest<147> {};

struct PktSC_AckPlunderRecord : Answer<PktSC_AckPlunderRecord, 148> {
    std::vector<PlunderFight> won;
    std::vector<PlunderFight> lost;

    void fields(auto& wire) { wire(NAMED(List<uint8_t>(won, 10), List<uint8_t>(lost, 10))); }
};

}  // namespace tavimor
