/*
 * Keeps the player's record of the crusade boss in step with the server. The boss information
 * fills the record before a fight, a fight's answer updates it and enters the battle, and the
 * reward's answer fills in what the screen after the fight shows. These handlers share the one
 * info struct in Crusade, so a field may hold a value from an earlier step until a later answer
 * replaces it. When the record can't be relied on, ResetCrusadeInfo drops it and asks the server
 * again.
 */
#include "player/crusade.h"

#include "answers/answers.h"
#include "answers/outcomes.h"
#include "answers/pvp.h"
#include "base/clock.h"
#include "combat/loading.h"
#include "core/events.h"
#include "net/registry.h"
#include "player/user_data.h"
#include "protocol/crusade.h"
#include "protocol/stamina.h"
#include "protocol/user_data.h"

namespace tavimor {
namespace {

void OnBossInfo(const PktSC_AckMobBossInfo& answer) {
    Crusade& crusade = Player<Crusade>();
    sCrusadeInfo& info = crusade.info;
    info.bossState = answer.bossState;
    info.bossHp = answer.bossHp;
    info.bossMaxHp = answer.bossMaxHp;
    info.fightCount = answer.fightCount;
    info.totalDamage = answer.totalDamage;
    // These two aren't taken from the answer: they hold the player's present diamonds and peerage
    // value until OnReward replaces them.
    info.rewardC = static_cast<uint32_t>(GetUserInfo().diamonds);
    info.rewardD = GetUserInfo().peerageValue;
    info.rewardCard = answer.rewardCard;
    info.rewardByte = static_cast<uint8_t>(answer.rewardByte);
    info.windowStart = answer.windowStart;
    info.windowEnd = answer.windowEnd;
    // SetCooldown takes seconds, which this answer already gives; OnFight has to convert from
    // minutes.
    crusade.SetCooldown(answer.cooldownSeconds);
    crusade.ranking = answer.ranking;
    RaiseEvent<GED_SHOW_CRUSADE_BEFORE>();
}

void OnFight(const PktSC_AckMobBoss& answer) {
    constexpr int8_t kRefused = 1;
    Crusade& crusade = Player<Crusade>();
    // Only 1 means refusal. Other results are a fight that took place, and the value itself
    // becomes the boss's state below.
    if (answer.result == kRefused) return crusade.ResetCrusadeInfo();
    sCrusadeInfo& info = crusade.info;
    info.bossState = answer.result;
    info.bossHp = answer.bossHp;
    info.bossMaxHp = answer.bossMaxHp;
    info.lastDamage = answer.damage;
    // The answer gives the damage of this fight only: with 500 so far and 120 now, lastDamage is
    // 120 and the total 620.
    info.totalDamage += answer.damage;
    info.rewardA = answer.rewardA;
    info.rewardB = answer.rewardB;
    info.fightValue = answer.fightValue;

    const MobBossInfo& schedule = CrusadeSchedule(info.bossIndex);
    // The cooldown grows with the fights before this one, as the count goes up only after it is
    // read. With a base of 10 minutes, a step of 5 and two earlier fights it is 10 + 5 * 2 = 20
    // minutes, and the count becomes 3.
    const int64_t minutes = schedule.cooldownMinutes + schedule.cooldownStepMinutes * info.fightCount++;
    crusade.SetCooldown(minutes * kSecondsPerMinute);
    // Comes last, so the record is complete when the battle takes over.
    EnterPvPCombat(answer.battle, CombatType::Crusade);
}

// Result 2 resets the record without an event, 0 also refreshes the user data and tells the
// screens, and 1 changes nothing.
void OnClearCooldown(const PktSC_AckMobBossClearCD& answer) {
    enum Result { kCleared, kOutOfDate = 2 };
    if (answer.result == kOutOfDate) Player<Crusade>().ResetCrusadeInfo();
    if (answer.result != kCleared) return;
    RequestUserInfo();
    Player<Crusade>().ResetCrusadeInfo();
    RaiseEvent<GED_USER_DATA_CHANGED_USER_INFO>();
}

// A refusal leaves the reward fields untouched, including the two that OnBossInfo took from the
// user data.
void OnReward(const PktSC_AckMobBossReward& answer) {
    if (answer.result != 0) return;
    sCrusadeInfo& info = Player<Crusade>().info;
    info.rewardA = answer.rewardA;
    info.rewardB = answer.rewardB;
    info.rewardC = answer.rewardC;
    info.rewardD = answer.rewardD;
    info.rewardCard = answer.rewardCard;
    info.rewardByte = answer.rewardByte;
    RaiseEvent<GED_SHOW_CRUSADE_BEHIND>();
}

}  // namespace

void RegisterCrusadeAnswers() {
    HandleAnswer(
        OnBossInfo,
        {{kAnyResult,
          "sent",
          {{GED_SHOW_CRUSADE_BEFORE}},
          {},
          "the boss's state, health, fights, damage, rewards, time window, cooldown and ranking are replaced"}});
    HandleAnswer(
        OnFight,
        {{0,
          "fought; any result but 1 is a fight, kept as the boss's state",
          FightEvents(),
          {},
          "the fight plays back; the boss's health, the damage and the rewards take the answer's, "
          "the fights count one more and the cooldown starts again",
          nullptr,
          AwayFromBattle},
         {1, "refused", {}, {PktCS_ReqMobBossInfo::kId}, "the crusade's record is reset and asked for again"}});
    HandleAnswer(OnClearCooldown,
                 {{0,
                   "cleared",
                   {{GED_USER_DATA_CHANGED_USER_INFO}},
                   {PktCS_ReqUserData::kId, PktCS_ReqIncreasePhysical::kId, PktCS_ReqMobBossInfo::kId},
                   "the crusade's record is asked for again"},
                  {2, "out of date", {}, {PktCS_ReqMobBossInfo::kId}, "the crusade's record is asked for again"},
                  {1, "refused", {}}});
    HandleAnswer(OnReward, {{0, "granted", {{GED_SHOW_CRUSADE_BEHIND}}, {}, "the crusade's rewards are replaced"},
                            {-1, "refused", {}}});
}

}  // namespace tavimor
