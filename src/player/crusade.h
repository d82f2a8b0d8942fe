#pragma once

#include <string>
#include <vector>

#include "player/player_data.h"
#include "protocol/constant_records.h"
#include "protocol/crusade.h"

namespace tavimor {

// Scripts see these numbers.
enum class EnumCrusadeStateType { Closed, NotYetOpen, CoolingDown, Ready };

// Today's boss and the player's part in the fight. Times are seconds since 1970 by the server's clock.
struct sCrusadeInfo {
    uint16_t bossIndex = 0;  // the weekday, from Monday
    int8_t bossState = -2;   // the first byte of the last answer
    int32_t bossHp = 0;
    uint32_t bossMaxHp = 0;

    uint16_t fightCount = 0;
    uint32_t totalDamage = 0;
    uint32_t lastDamage = 0;
    bool inCooldown = false;
    int64_t cooldownEnd = 0;

    // Their meaning lies with the server and the scripts.
    uint32_t rewardA = 0;
    uint32_t rewardB = 0;
    uint32_t rewardC = 0;
    uint32_t rewardD = 0;
    int16_t rewardCard = -1;
    uint8_t rewardByte = 0xFF;
    uint32_t fightValue = 0;
    bool rewardTaken = false;

    uint32_t windowStart = 0;
    uint32_t windowEnd = 0;
};

// The boss of the day, whom all players fight within a window of time.
class Crusade : public PlayerComponent {
public:
    void Reset() override { ranking.clear(); }

    // Starts a fresh record for today's boss, and asks about him.
    void ResetCrusadeInfo();
    // Asks for what the reward has changed, once for each record.
    void UpdateCrusadeRewardToUserInfo();

    EnumCrusadeStateType UpdateState();
    void SetCooldown(int64_t seconds);
    // The seconds left of it. One that has run out is ended.
    int64_t UpdateCooldown();
    int64_t SecondsLeftInWindow() const;

    // Shares of the boss's full hit points, from 0 to 1.
    float GetCrusadeBossHp() const;
    float GetCrusadeDamageRate() const { return ShareOf(info.totalDamage); }
    float GetCrusadeDamage() const { return ShareOf(info.lastDamage); }

    sCrusadeInfo info;
    std::vector<MobBossRank> ranking;
    EnumCrusadeStateType state = EnumCrusadeStateType::Closed;  // as last updated

private:
    float ShareOf(uint32_t points) const;
};

// The server's settings for a day's boss; blank for a day that there is not.
const MobBossInfo& CrusadeSchedule(int32_t day);
// Today's boss: 0 on Monday to 6 on Sunday.
int32_t CalculateCrusadeFBID();
// The weekday of a date, from 0 on Sunday to 6 on Saturday; 0 when a number is below 1.
int32_t CalculateWeek(int32_t year, int32_t month, int32_t day);
// A day's window in the device's time zone, such as "20:05 - 21:35".
std::string GetCrusadeTime(int32_t day);

// The scripts choose the number.
void StartBossPVP(int32_t boss);
void ReqCrusadeClearCD(int32_t boss);
void ReqCrusadeReward(int32_t boss);

}  // namespace tavimor
