#pragma once

// The rows of the tables that the server sends once per login. A numbered value is one that only
// the scripts give a meaning.

#include "protocol/wire_forms.h"

namespace tavimor {

// Lists of numbers travel as texts, separated by '|'.
inline constexpr size_t kNumberListSize = 100;

// An offer of the hero invitation shop.
struct ForceAwardInfo {
    uint8_t forceByte1 = 0xFF;
    int16_t forceValue1 = -1;
    int16_t forceValue2 = -1;
    int16_t forceValue3 = -1;
    int16_t forceValue4 = 0;
    uint8_t forceByte2 = 0;

    constexpr void fields(auto& wire) {
        wire(NAMED(forceByte1, forceValue1, forceValue2, forceValue3, forceValue4, forceByte2));
    }
};
static_assert(WireSizeOf<ForceAwardInfo>() == 10);

struct ShopConfig {
    int16_t id = -1;
    int8_t kind = -1;
    std::string money_value;  // the prices of successive purchases
    std::string limit_times;

    void fields(auto& wire) {
        wire(NAMED(id, kind, Text<uint8_t>(money_value, kNumberListSize)));
        wire(NAMED(Text<uint8_t>(limit_times, kNumberListSize)));
    }
};

struct ActiveDegreeTaskConfig {
    uint8_t taskId = 0xFF;
    uint8_t value1 = 0;
    uint8_t value2 = 0;

    constexpr void fields(auto& wire) { wire(NAMED(taskId, value1, value2)); }
};
static_assert(WireSizeOf<ActiveDegreeTaskConfig>() == 3);

// One reward tier of the daily activity.
struct ActiveDegreeRewardConfig {
    int16_t id = -1;
    int8_t value1 = -1;
    int8_t value2 = 0;
    std::string reward_type;
    std::string reward_id;
    std::string reward_num;

    void fields(auto& wire) {
        wire(NAMED(id, value1, value2, Text<uint8_t>(reward_type, kNumberListSize)));
        wire(NAMED(Text<uint8_t>(reward_id, kNumberListSize)));
        wire(NAMED(Text<uint8_t>(reward_num, kNumberListSize)));
    }
};

// By how much one purchase enlarges a bag, and what it costs.
struct BagExpansion {
    int8_t step = 0;
    int16_t price = 0;

    constexpr void fields(auto& wire) { wire(NAMED(step, price)); }
};

struct ExpandBagConfig {
    BagExpansion cardBag;
    BagExpansion bankBag;
    BagExpansion equipBag;
    BagExpansion itemBag;

    constexpr void fields(auto& wire) { wire(NAMED(cardBag, bankBag, equipBag, itemBag)); }
};
static_assert(WireSizeOf<ExpandBagConfig>() == 12);

struct VipTabInfo {
    int32_t vipField1 = 0;
    int8_t vipField2 = 0;
    std::string buyDia;  // the diamond prices of successive stamina purchases
    int8_t vipField3 = 0;
    int8_t vipField4 = 0;
    int8_t vipField5 = 0;

    void fields(auto& wire) {
        wire(NAMED(vipField1, vipField2, Text<uint8_t>(buyDia, kNumberListSize)));
        wire(NAMED(vipField3, vipField4, vipField5));
    }
};

struct ChipProtect {
    int16_t protectValue1 = 0;
    int16_t protectValue2 = 0;
    int16_t protectValue3 = 0;

    constexpr void fields(auto& wire) { wire(NAMED(protectValue1, protectValue2, protectValue3)); }
};
static_assert(WireSizeOf<ChipProtect>() == 6);

// What a level of a profession's skill needs. The client decodes it and no more.
struct JobSkillLevel {
    int8_t jobValue = 0;
    std::vector<std::array<int16_t, 2>> needs;

    void fields(auto& wire) { wire(NAMED(jobValue, List<int8_t>(needs, 5))); }
};

// The crusade boss of one weekday.
struct MobBossInfo {
    int8_t cooldownMinutes = 0;
    int8_t cooldownStepMinutes = 0;  // added by each further attack
    std::string startText;           // numbers, the second and third being the hour and minute
    uint32_t durationSeconds = 0;
    uint32_t cooldownPricePerMinute = 0;
    uint32_t bossValue3 = 0;
    uint32_t bossValue4 = 0;
    uint16_t bossValue5 = 0;
    std::string rankRewards;

    constexpr void fields(auto& wire) {
        wire(NAMED(cooldownMinutes, cooldownStepMinutes, FixedText<15>(startText), durationSeconds));
        wire(NAMED(cooldownPricePerMinute, bossValue3, bossValue4, bossValue5, FixedText<40>(rankRewards)));
    }
};
static_assert(WireSizeOf<MobBossInfo>() == 75);

struct FinanceInfo {
    uint8_t financeLevel = 0;
    int32_t financeValue = 0;

    constexpr void fields(auto& wire) { wire(NAMED(financeLevel, financeValue)); }
};
static_assert(WireSizeOf<FinanceInfo>() == 5);

struct UniversalReward {
    int8_t type = -1;
    int16_t id = -1;
    int32_t count = 0;

    constexpr void fields(auto& wire) { wire(NAMED(type, id, count)); }
};
static_assert(WireSizeOf<UniversalReward>() == 7);

// One day of the 30-day sign-in.
struct AccumulatedSignInfo {
    static constexpr size_t kMaxRewards = 5;

    uint8_t value = 0;
    std::vector<UniversalReward> rewards;

    void fields(auto& wire) { wire(NAMED(value, List<int8_t>(rewards, kMaxRewards))); }
};

// One entry of the daily sign-in cycle.
struct CycleSignInfo {
    AccumulatedSignInfo signInfo;
    uint16_t cycleValue = 0;

    void fields(auto& wire) { wire(NAMED(signInfo, cycleValue)); }
};

}  // namespace tavimor
