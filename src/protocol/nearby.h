#pragma once

// Players near the player ("LBS"): finding them, fighting them, and who robbed whom.

#include "protocol/battle_record.h"
#include "protocol/message.h"
#include "protocol/pvp_records.h"

namespace tavimor {

inline constexpr size_t kMaxNearbyUsers = 99;

// In degrees. The default lies off the map.
struct Coordinate {
    double longitude = -181;
    double latitude = -91;

    constexpr void fields(auto& wire) { wire(NAMED(longitude, latitude)); }
};

struct NearByCardInfo {
    uint16_t templateId = 0xFFFF;
    uint8_t value1 = 0;
    uint16_t value2 = 0;

    constexpr void fields(auto& wire) { wire(NAMED(templateId, value1, value2)); }
};
static_assert(WireSizeOf<NearByCardInfo>() == 5);

struct NearbyUserInfo {
    int8_t kind = 0;  // sent back in the request to fight him
    int64_t userId = -1;
    int64_t socialId = -1;
    std::string name;
    uint8_t byte1 = 0;
    uint8_t byte2 = 0;
    uint32_t value1 = 0;
    uint8_t byte3 = 0;
    Coordinate position;
    int32_t value2 = 0;
    uint32_t value3 = 0;
    std::vector<NearByCardInfo> cards;

    void fields(auto& wire) {
        wire(NAMED(kind, userId, socialId, FixedText<kNameSize>(name), byte1, byte2, value1, byte3));
        wire(NAMED(position, value2, value3, List<int8_t>(cards, TEAM_CARD_MAXNUM)));
    }
};

struct PktCS_ReqSendUserCoord : Request<PktCS_ReqSendUserCoord, 117> {
    Coordinate position{-90, -180};

    void fields(auto& wire) { wire(NAMED(uoid, key, position)); }
};

struct PktSC_AckSendUserCoord : ResultAnswer<118> {};

struct PktCS_ReqNearByUsers : Request<PktCS_ReqNearByUsers, 119> {
    Coordinate position;

    void fields(auto& wire) { wire(NAMED(uoid, key, position)); }
};

struct PktSC_AckNearByUsers : Answer<PktSC_AckNearByUsers, 120> {
    int8_t result = -1;
    std::vector<NearbyUserInfo> users;
    int32_t protectTime = 0;  // seconds for which the player cannot be attacked

    void fields(auto& wire) { wire(NAMED(result, List<uint8_t>(users, kMaxNearbyUsers), protectTime)); }
};

// The same around a point picked on the map.
struct PktCS_ReqSelectNearByUsers : Request<PktCS_ReqSelectNearByUsers, 163> {
    Coordinate position;

    void fields(auto& wire) { wire(NAMED(uoid, key, position)); }
};

struct PktSC_AckSelectNearByUsers : Answer<PktSC_AckSelectNearByUsers, 164> {
    int8_t result = -1;
    std::vector<NearbyUserInfo> users;

    void fields(auto& wire) { wire(NAMED(result, List<uint8_t>(users, kMaxNearbyUsers))); }
};

struct PktCS_ReqLbsPvp : Request<PktCS_ReqLbsPvp, 121> {
    int8_t opponentKind = 0;
    int8_t mode = 0;          // 1 attack, 2 fight back, 3 fight back with a helper
    int32_t recordValue = 0;  // of the robbery fought back against
    int64_t helperUserId = -1;
    int64_t opponentUserId = -1;
    Lineup lineup;

    void fields(auto& wire) {
        wire(NAMED(uoid, key, opponentKind, mode, recordValue));
        wire(NAMED(helperUserId, opponentUserId, lineup));
    }
};

struct PktSC_AckLbsPvp : Answer<PktSC_AckLbsPvp, 122> {
    int8_t result = -1;
    int64_t opponentUserId = -1;
    Combat_Unit_Data battle;
    uint32_t goldWon = 0;
    TeamCmp ownTeam;
    TeamCmp opponentTeam;
    std::vector<PvpExtraReward> rewards;

    void fields(auto& wire) {
        wire(NAMED(result, opponentUserId, battle, goldWon, ownTeam, opponentTeam));
        wire(NAMED(List<int8_t>(rewards, kMaxPvpRewards)));
    }
};

struct RobRecord {
    int8_t robResult = 0;
    int64_t robberId = -1;
    std::string robberName;
    int64_t victimId = -1;
    std::string victimName;
    uint32_t robValueA = 0;  // sent back as the record value of a fight back
    uint32_t robValueB = 0;
    TeamCmp firstTeam;
    TeamCmp secondTeam;

    void fields(auto& wire) {
        wire(NAMED(robResult, robberId, FixedText<kNameSize>(robberName)));
        wire(NAMED(victimId, FixedText<kNameSize>(victimName)));
        wire(NAMED(robValueA, robValueB, firstTeam, secondTeam));
    }
};

struct PktCS_ReqRobRecord : UoidKeyRequest<123> {};

struct PktSC_AckRobRecord : Answer<PktSC_AckRobRecord, 124> {
    uint8_t result = 0xFF;
    std::vector<RobRecord> robbedOthers;
    std::vector<RobRecord> wasRobbed;

    void fields(auto& wire) { wire(NAMED(result, List<uint8_t>(robbedOthers, 10), List<uint8_t>(wasRobbed, 10))); }
};

// The fights that a helper is wanted for.
enum class PvpHelperKind : int8_t { Plunder, Nearby };

struct PvpHelperInfo {
    int64_t userId = -1;
    uint8_t value1 = 0;
    uint32_t value2 = 0;
    uint16_t value3 = 0;

    constexpr void fields(auto& wire) { wire(NAMED(userId, value1, value2, value3)); }
};
static_assert(WireSizeOf<PvpHelperInfo>() == 15);

struct PktCS_ReqPvpHelpers : Request<PktCS_ReqPvpHelpers, 165> {
    PvpHelperKind kind = PvpHelperKind::Plunder;

    void fields(auto& wire) { wire(NAMED(key, uoid, kind)); }
};

struct PktSC_AckPvpHelpers : Answer<PktSC_AckPvpHelpers, 166> {
    PvpHelperKind kind = PvpHelperKind::Plunder;
    std::vector<PvpHelperInfo> helpers;

    void fields(auto& wire) { wire(NAMED(kind, List<int16_t>(helpers, 118))); }
};

}  // namespace tavimor
