#pragma once

// The dungeon team, the PvP team and the cards' captain skills.

#include "protocol/ids.h"
#include "protocol/message.h"

namespace tavimor {

struct team_property_t {
    uint8_t teamIndex = 0;
    std::array<card_id_t, TEAM_CARD_MAXNUM> cardIds;

    // Who stands at each battle position: a team member from 1 to 5, or 0 for nobody. The code
    // holds them as decimal digits; 0 stands for the default order.
    static std::array<uint8_t, kLineupSize> pvp_team_lineup2array(int32_t code);

    constexpr void fields(auto& wire) { wire(NAMED(teamIndex, cardIds)); }
};
static_assert(WireSizeOf<team_property_t>() == 41);

// The protocol has room for one dungeon team only.
inline constexpr uint8_t kLastTeamIndex = 0;

struct PktCS_ReqTeamInfo : KeyUoidRequest<18> {};

struct PktSC_AckTeamInfo : Answer<PktSC_AckTeamInfo, 19> {
    int8_t result = -1;
    uint8_t cur_team_index = 0;
    uint8_t cardCount = 0;  // only whether it is 0 matters: then no ids follow, whatever the flags say
    std::array<bool, TEAM_CARD_MAXNUM> slotFlags{};
    std::array<card_id_t, TEAM_CARD_MAXNUM> cardIds;

    void fields(auto& wire) {
        wire(NAMED(result, AtMost(cur_team_index, kLastTeamIndex), cardCount, slotFlags));
        for (size_t slot = 0; slot < TEAM_CARD_MAXNUM; ++slot) {
            if (cardCount != 0 && slotFlags[slot]) wire(NAMED(cardIds[slot]));
        }
    }
};

struct PktCS_ReqTeamCard : Request<PktCS_ReqTeamCard, 31> {
    uint8_t cur_team_index = 0;
    std::vector<card_id_t> cardIds;

    void fields(auto& wire) {
        wire(NAMED(uoid, key, AtMost(cur_team_index, kLastTeamIndex)));
        wire(NAMED(List<uint8_t>(cardIds, TEAM_CARD_MAXNUM)));
    }
};

struct PktSC_AckTeamCard : ResultAnswer<32> {};

struct PktCS_ReqPvpTeamInfo : UoidKeyRequest<133> {};

struct PktSC_AckPVPTeamInfo : Answer<PktSC_AckPVPTeamInfo, 134> {
    int8_t result = -1;
    team_property_t team;

    void fields(auto& wire) { wire(NAMED(result, team)); }
};

struct PktCS_ReqUpdatePVPTeam : Request<PktCS_ReqUpdatePVPTeam, 135> {
    uint8_t member_count = 0;
    team_property_t team;  // with its gaps

    void fields(auto& wire) { wire(NAMED(uoid, key, AtMost(member_count, TEAM_CARD_MAXNUM), team)); }
};

struct PktSC_AckUpdatePVPTeam : ResultAnswer<136> {};

struct PktCS_ReqLearnCaptainSkill : Request<PktCS_ReqLearnCaptainSkill, 61> {
    card_id_t cardId;

    void fields(auto& wire) { wire(NAMED(uoid, key, cardId)); }
};

struct PktSC_AckLearnCaptainSkill : Answer<PktSC_AckLearnCaptainSkill, 62> {
    int8_t result = -1;
    card_id_t cardId;
    int32_t skill = -1;
    int32_t extraValue = -1;

    void fields(auto& wire) {
        wire(NAMED(result));
        if (result == 0) wire(NAMED(cardId, skill, extraValue));
    }
};

struct PktCS_ReqReSetCaptainSkill : Request<PktCS_ReqReSetCaptainSkill, 63> {
    card_id_t cardId;
    int32_t resetArgument = -1;

    void fields(auto& wire) { wire(NAMED(uoid, key, cardId, resetArgument)); }
};

struct PktSC_AckReSetCaptainSkill : Answer<PktSC_AckReSetCaptainSkill, 64> {
    int8_t result = -1;
    int32_t value1 = -1;
    int32_t value2 = 0;
    uint32_t usedFreeResetTimes = 0;

    void fields(auto& wire) {
        wire(NAMED(result));
        if (result == 0) wire(NAMED(value1, value2, usedFreeResetTimes));
    }
};

}  // namespace tavimor
