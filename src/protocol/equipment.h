/*
 * Describes equipment at three levels, suits, single pieces and chips, and the messages that fetch
 * or change them. Pieces are named by cardequip_id_t, chips by template, since a chip entry has no
 * id of its own. Answers to changes mostly return a result and little else, so the receiver must
 * remember what it asked for or fetch the bag again. Most requests here send uoid before key, but
 * PktCS_ReqEquipInfo sends key first; the two orders are not interchangeable.
 */
#pragma once

// The equipment bag: fetching, selling, strengthening, wearing and refining pieces, and their chips.

#include "protocol/equip_config.h"
#include "protocol/message.h"

namespace tavimor {

// Bounds the pieces, the chips and the ids in one sale. The sale counts its ids in a uint8_t,
// which 220 fits and anything above 255 would not.
inline constexpr size_t kMaxEquipment = 220;
inline constexpr size_t kMaxHoles = 4;
// Limits the suits in PktSC_AckEquipmentInfo, not the pieces in the bag.
inline constexpr size_t MaxEquipCount = 99;

// A suit of equipment.
struct EquipInfo {
    uint8_t suitId = 0xFF;
    int32_t suitBase = 0;
    std::array<int32_t, 5> suitValues{};

    constexpr void fields(auto& wire) { wire(NAMED(suitId, suitBase, suitValues)); }
};
static_assert(WireSizeOf<EquipInfo>() == 25);

// A piece of equipment.
struct CardEquipInfo {
    cardequip_id_t equip_id;
    int32_t template_id = -1;
    uint16_t strength_level = 0;
    std::array<int32_t, 2> refine_value{};
    int8_t holeCount = 0;  // as sent: not checked against kMaxHoles
    // All four entries travel whatever holeCount says. A holeCount of 5 would still decode, so it
    // cannot by itself bound a loop over this array.
    std::array<int32_t, kMaxHoles> holeStones{-1, -1, -1, -1};

    constexpr void fields(auto& wire) {
        wire(NAMED(equip_id, template_id, strength_level, refine_value, holeCount, holeStones));
    }
};
// The sum is 8 for the id, 4, 2, 8 for the refine values, 1 and 16 for the stones, with no
// padding.
static_assert(WireSizeOf<CardEquipInfo>() == 39);

// The chips held towards one piece.
struct EquipChip {
    int32_t count = 0;
    int32_t templateId = -1;

    constexpr void fields(auto& wire) { wire(NAMED(count, templateId)); }
};
static_assert(WireSizeOf<EquipChip>() == 8);

// Arrives unasked: the protocol has no request for it.
struct PktSC_AckEquipmentInfo : Answer<PktSC_AckEquipmentInfo, 17> {
    int8_t result = -1;
    std::vector<EquipInfo> equips;

    void fields(auto& wire) {
        wire(NAMED(result));
        if (result == 0) wire(NAMED(List<uint8_t>(equips, MaxEquipCount)));
    }
};

struct PktCS_ReqSaleEquipment : Request<PktCS_ReqSaleEquipment, 107> {
    std::vector<cardequip_id_t> equipIds;

    void fields(auto& wire) { wire(NAMED(uoid, key, List<uint8_t>(equipIds, kMaxEquipment))); }
};

struct PktSC_AckSaleEquipment : Answer<PktSC_AckSaleEquipment, 108> {
    int8_t result = -1;
    int32_t gold = 0;  // received

    void fields(auto& wire) {
        wire(NAMED(result));
        // After a failure no gold follows, and the field keeps its default of 0.
        if (result == 0) wire(NAMED(gold));
    }
};

struct PktCS_ReqStrengthEquipment : Request<PktCS_ReqStrengthEquipment, 109> {
    int8_t option = 0;
    cardequip_id_t equipId;

    void fields(auto& wire) { wire(NAMED(uoid, key, option, equipId)); }
};

struct PktSC_AckStrengthEquipment : Answer<PktSC_AckStrengthEquipment, 110> {
    uint8_t result = 0xFF;
    std::vector<int32_t> levelRises;  // one per step

    void fields(auto& wire) { wire(NAMED(result, List<uint16_t>(levelRises, 200))); }
};

struct PktCS_ReqConfigEquip : Request<PktCS_ReqConfigEquip, 111> {
    int8_t teamKind = 0;
    std::array<bool, TEAM_CARD_MAXNUM> slotFlags{};  // the slots that change
    UserEquipConfig configs;

    void fields(auto& wire) {
        wire(NAMED(uoid, key, teamKind, slotFlags));
        // The flags must come first, since a reader learns from them which configs follow. A
        // flagged slot with nothing worn still sends its four piece flags, which differs from an
        // unflagged slot that sends nothing. With two slots flagged, one wearing two pieces and
        // one bare, four flags, two ids and four more flags follow slotFlags.
        for (size_t slot = 0; slot < TEAM_CARD_MAXNUM; ++slot) {
            if (slotFlags[slot]) wire(NAMED(configs[slot]));
        }
    }
};

// Returns the team but not the configs, so a receiver that wants to apply the change has to keep
// the request it sent.
struct PktSC_AckConfigEquip : Answer<PktSC_AckConfigEquip, 112> {
    int8_t result = -1;
    int8_t teamKind = 0;  // 1 the dungeon team, 2 the PvP team

    void fields(auto& wire) { wire(NAMED(result, teamKind)); }
};

struct PktCS_ReqGetRefineValue : Request<PktCS_ReqGetRefineValue, 205> {
    int8_t option1 = -1;
    int8_t option2 = -1;
    cardequip_id_t equipId;

    void fields(auto& wire) { wire(NAMED(uoid, key, option1, option2, equipId)); }
};

struct PktSC_AckGetRefineValue : Answer<PktSC_AckGetRefineValue, 206> {
    int8_t result = -1;
    cardequip_id_t equipId;
    // Two bytes each, where CardEquipInfo holds refine values in four; copying a piece's values
    // into this array can cut them short.
    std::array<int16_t, 2> refineValues{};

    void fields(auto& wire) { wire(NAMED(result, equipId, refineValues)); }
};

struct PktCS_ReqRefineEquip : Request<PktCS_ReqRefineEquip, 207> {
    int8_t option = -1;
    cardequip_id_t equipId;

    void fields(auto& wire) { wire(NAMED(uoid, key, option, equipId)); }
};

struct PktSC_AckRefineEquip : ResultAnswer<208, int32_t> {};

struct PktCS_ReqComposeEquipChip : Request<PktCS_ReqComposeEquipChip, 215> {
    int32_t templateId = -1;

    void fields(auto& wire) { wire(NAMED(uoid, key, templateId)); }
};

// Gives no id for a composed piece; that has to come from another message, such as
// PktSC_AckEquipInfo.
struct PktSC_AckComposeEquipChip : ResultAnswer<216, int32_t> {};

struct PktCS_ReqEquipInfo : Request<PktCS_ReqEquipInfo, 219> {
    int8_t part = -1;  // 0 both lists, 1 the pieces, 2 the chips

    void fields(auto& wire) { wire(NAMED(key, uoid, part)); }
};

struct PktSC_AckEquipInfo : Answer<PktSC_AckEquipInfo, 220> {
    int8_t result = -1;
    int8_t part = -1;
    std::vector<CardEquipInfo> pieces;
    std::vector<EquipChip> chips;

    void fields(auto& wire) {
        // Both lists travel for any result and any part, each with its count, so an answer with
        // neither pieces nor chips still takes 1 + 1 + 2 + 4 = 8 bytes. An empty list may mean
        // that it was not asked for, so check part before clearing what is held.
        wire(NAMED(result, part, List<uint16_t>(pieces, kMaxEquipment)));
        wire(NAMED(List<int32_t>(chips, kMaxEquipment)));
    }
};

}  // namespace tavimor
