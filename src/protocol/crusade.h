/*
 * Lays out four request and answer pairs for one boss fight: start a battle, clear the cooldown,
 * ask for the reward, read the boss's state. An answer has the id that follows its request's, and
 * the requests name the boss by bossIndex after key and uoid. The order of names in fields() is
 * the order on the wire, so moving one changes the format.
 */
#pragma once

// The crusade against the boss of the day, which the protocol calls the mob boss.

#include "protocol/battle_record.h"
#include "protocol/message.h"

namespace tavimor {

struct PktCS_ReqMobBoss : Request<PktCS_ReqMobBoss, 125> {
    uint8_t bossIndex = 0xFF;
    Lineup lineup;

    void fields(auto& wire) { wire(NAMED(key, uoid, bossIndex, lineup)); }
};

struct PktSC_AckMobBoss : Answer<PktSC_AckMobBoss, 126> {
    int8_t result = -1;  // 1 is the refusal; anything else is the boss's state
    uint32_t damage = 0;
    int32_t bossHp = 0;
    uint32_t bossMaxHp = 0;
    Combat_Unit_Data battle;
    uint32_t rewardA = 0;
    uint32_t rewardB = 0;
    uint32_t fightValue = 0;

    // No field depends on result: a refusal carries the battle and the rewards as well, so look at
    // result before using the rest.
    void fields(auto& wire) { wire(NAMED(result, damage, bossHp, bossMaxHp, battle, rewardA, rewardB, fightValue)); }
};

// The three requests that only name the boss.
template <int Id>
struct BossRequest : Request<BossRequest<Id>, Id> {
    uint8_t bossIndex = 0xFF;

    // The base class depends on Id, so key and uoid are found only through this->; the bare names
    // would not compile.
    void fields(auto& wire) { wire(NAMED(this->key, this->uoid, bossIndex)); }
};

struct PktCS_ReqMobBossClearCD : BossRequest<127> {};
struct PktSC_AckMobBossClearCD : ResultAnswer<128, uint8_t> {};

struct PktCS_ReqMobBossReward : BossRequest<129> {};

struct PktSC_AckMobBossReward : Answer<PktSC_AckMobBossReward, 130> {
    uint8_t result = 0xFF;
    uint32_t rewardA = 0;
    uint32_t rewardB = 0;
    uint32_t rewardC = 0;
    uint32_t rewardD = 0;
    int16_t rewardCard = -1;
    uint8_t rewardByte = 0;

    void fields(auto& wire) { wire(NAMED(result, rewardA, rewardB, rewardC, rewardD, rewardCard, rewardByte)); }
};

struct MobBossRank {
    std::string name;
    int32_t score = 0;

    constexpr void fields(auto& wire) { wire(NAMED(FixedText<kNameSize>(name), score)); }
};
static_assert(WireSizeOf<MobBossRank>() == 21);

struct PktCS_ReqMobBossInfo : BossRequest<131> {};

struct PktSC_AckMobBossInfo : Answer<PktSC_AckMobBossInfo, 132> {
    int8_t bossState = -1;
    int32_t bossHp = 0;
    uint32_t bossMaxHp = 0;
    uint16_t fightCount = 0;
    uint16_t cooldownSeconds = 0;
    uint32_t totalDamage = 0;
    int16_t rewardCard = -1;
    uint16_t rewardByte = 0;  // only its low byte counts
    std::vector<MobBossRank> ranking;
    uint32_t windowStart = 0;  // server time
    uint32_t windowEnd = 0;

    void fields(auto& wire) {
        wire(NAMED(bossState, bossHp, bossMaxHp, fightCount, cooldownSeconds, totalDamage));
        // The ranking is a one-byte count and up to five entries of 21 bytes: two entries take 43
        // bytes, five take 106. The window times behind it therefore have no fixed offset.
        wire(NAMED(rewardCard, rewardByte, List<int8_t>(ranking, 5), windowStart, windowEnd));
    }
};

}  // namespace tavimor
