/*
 * Lays out the arena's messages, ids 193 to 200: four requests, each followed by its answer under
 * the next id. A type names its members once in fields(), in wire order, and that one list serves
 * both reading and writing, so moving a member there changes the format. The answers put their
 * result first and go on only when it is 0; otherwise the rest of their members are not touched.
 * The opponents from the first answer supply the values that the combat request carries back.
 */
#pragma once

// The arena: its opponents, fights, ranking and lucky ranks. The numbered values are carried for
// the scripts. In these records the last byte of a name is never part of it.

#include "protocol/battle_record.h"
#include "protocol/message.h"
#include "protocol/pvp_records.h"

namespace tavimor {

struct RobotCardInfo {
    int16_t value1 = -1;
    int16_t value2 = -1;

    constexpr void fields(auto& wire) { wire(NAMED(value1, value2)); }
};
// Stops the build when a change to the members alters the layout. It can be worked out here
// because fields is constexpr.
static_assert(WireSizeOf<RobotCardInfo>() == 4);

// An opponent on offer.
struct ArenaUserBaseInfo {
    int64_t userId = -1;
    uint8_t level = 0;
    std::string name;
    uint16_t arenaWord = 0xFFFF;
    int32_t arenaValue = -1;
    uint8_t arenaFlagA = 0;
    uint8_t arenaFlagB = 0;
    uint32_t arenaExtra = 0;
    std::vector<RobotCardInfo> robotCards;

    constexpr void fields(auto& wire) {
        wire(NAMED(userId, level, FixedText<kNameSize - 1>(name), Unread<1>()));
        wire(NAMED(arenaWord, arenaValue, arenaFlagA, arenaFlagB, arenaExtra));
        // Takes the same room however many cards are in use, or the record could not have a fixed
        // size of 62 bytes.
        wire(NAMED(SlotList<int32_t, TEAM_CARD_MAXNUM>(robotCards)));
    }
};
static_assert(WireSizeOf<ArenaUserBaseInfo>() == 62);

struct PktCS_ReqArenaInfo : KeyUoidRequest<193> {};

struct PktSC_AckArenaInfo : Answer<PktSC_AckArenaInfo, 194> {
    int8_t result = -1;
    int32_t rankGold = 0;
    int32_t rankHonor = 0;
    // No count goes with these, so all 11 records travel each time: 11 * 62 = 682 bytes.
    std::array<ArenaUserBaseInfo, 11> opponents;

    void fields(auto& wire) {
        wire(NAMED(result));
        if (result == 0) wire(NAMED(rankGold, rankHonor, opponents));
    }
};

// Sends back what the server said about the opponent.
struct PktCS_ReqArenaCombat : Request<PktCS_ReqArenaCombat, 195> {
    int64_t opponentUserId = -1;
    Lineup lineup;
    int8_t negatedFlagB = 0;
    int32_t arenaValue = -1;
    uint8_t level = 0;
    std::string name;
    std::vector<RobotCardInfo> robotCards;

    void fields(auto& wire) {
        wire(NAMED(uoid, key, opponentUserId, lineup, negatedFlagB, arenaValue, level));
        // The count of cards is an int8_t here but an int32_t in ArenaUserBaseInfo, so the two
        // layouts cannot be shared.
        wire(NAMED(FixedText<kNameSize>(name), SlotList<int8_t, TEAM_CARD_MAXNUM>(robotCards)));
    }
};

struct PktSC_AckArenaCombat : Answer<PktSC_AckArenaCombat, 196> {
    int8_t result = -1;
    int32_t honorGained = -1;
    int32_t goldGained = -1;
    int64_t opponentUserId = -1;
    Combat_Unit_Data battle;
    TeamCmp ownTeam;
    TeamCmp opponentTeam;

    void fields(auto& wire) {
        wire(NAMED(result));
        // A refused fight ends after its one byte of result; in a fresh answer the gains then
        // still read -1.
        if (result != 0) return;
        wire(NAMED(honorGained, goldGained, opponentUserId, battle, ownTeam, opponentTeam));
    }
};

struct ArenaLuckyUser {
    int64_t userId = -1;
    int32_t luckyValueA = -1;
    std::string name;
    int32_t luckyValueB = 0;

    constexpr void fields(auto& wire) {
        wire(NAMED(userId, luckyValueA, FixedText<kNameSize - 1>(name), Unread<1>(), luckyValueB));
    }
};
static_assert(WireSizeOf<ArenaLuckyUser>() == 33);

struct PktCS_ReqArenaLuckyRankList : KeyUoidRequest<197> {};

struct PktSC_AckArenaLuckyRankList : Answer<PktSC_AckArenaLuckyRankList, 198> {
    static constexpr size_t kSlots = 10;

    int8_t result = -1;
    int8_t entryCount = 0;  // of each list; not checked against the slots
    std::array<ArenaLuckyUser, kSlots> lastRoundSlots;
    std::array<ArenaLuckyUser, kSlots> thisRoundSlots;

    // Points into this answer's own array, so the span must not outlive it. Both rounds share the
    // one entryCount.
    std::span<const ArenaLuckyUser> LastRound() const { return {lastRoundSlots.data(), UsedSlots(entryCount, kSlots)}; }
    std::span<const ArenaLuckyUser> ThisRound() const { return {thisRoundSlots.data(), UsedSlots(entryCount, kSlots)}; }

    void fields(auto& wire) {
        wire(NAMED(result));
        if (result == 0) wire(NAMED(entryCount, lastRoundSlots, thisRoundSlots));
    }
};

struct ArenaRankUserInfo {
    int64_t userId = -1;  // -1: an empty entry
    uint8_t level = 0;
    std::string name;
    uint16_t value1 = 0xFFFF;
    int32_t value2 = -1;
    int32_t value3 = 0;
    int32_t value4 = 0;
    uint8_t flag = 0;
    uint32_t value5 = 0;
    FixedTeamCmp firstTeam;
    FixedTeamCmp secondTeam;

    constexpr void fields(auto& wire) {
        wire(NAMED(userId, level, FixedText<kNameSize - 1>(name), Unread<1>()));
        wire(NAMED(value1, value2, value3, value4, flag, value5, firstTeam, secondTeam));
    }
};
// The two teams take 91 bytes each and the members before them 45: 45 + 2 * 91 = 227.
static_assert(WireSizeOf<ArenaRankUserInfo>() == 227);

struct PktCS_ReqArenaRank : KeyUoidRequest<199> {};

struct PktSC_AckArenaRank : Answer<PktSC_AckArenaRank, 200> {
    int8_t result = -1;
    std::array<ArenaRankUserInfo, 10> ranking;

    void fields(auto& wire) {
        wire(NAMED(result));
        // One byte lies between the result and the first entry; without this step each entry would
        // be read a byte too early.
        if (result == 0) wire(NAMED(Unread<1>(), ranking));
    }
};

}  // namespace tavimor
