#include "player/constants.h"

#include "script/getters.h"

namespace tavimor {
namespace {

using lua::Results;

constexpr Keyed<ServerConstants> kHeroValues[] = {
    {"initFoodNum", [](auto& constants) -> Results { return {constants.g_nInitFoodConsume}; },
     "the initial food cost that the server sets, a number"},
    {"whisPrice", [](auto& constants) -> Results { return {constants.g_nWishPrice}; }, "the price of a wish, a number"},
    {"resetPoint", [](auto& constants) -> Results { return {constants.g_nResetPoint}; },
     "the reset points that the server sets, a number"},
};

constexpr Keyed<OPEN_LEVEL> kOpenLevels[] = {
    {"Hidden_dungeon", [](auto& levels) -> Results { return {levels.hiddenDungeon}; },
     "the level at which the hidden dungeons open"},
    {"Special_dungeon", [](auto& levels) -> Results { return {levels.specialDungeon}; },
     "the level at which the special dungeons open"},
    {"LBS", [](auto& levels) -> Results { return {levels.nearbyPlayers}; },
     "the level at which the list of players nearby opens"},
    {"Plunder", [](auto& levels) -> Results { return {levels.plunder}; }, "the level at which plundering opens"},
};

Results GetHeroRelatedConstData(std::string_view key) { return ReadByKey(kHeroValues, key, &Constants()); }

Results GetFunctionModuleRelatedConstData(std::string_view key) {
    return ReadByKey(kOpenLevels, key, &Constants().g_sOpenLevel);
}

Results GetShopConstData() { return {Constants().g_sCardBag.step, Constants().g_sCardBag.price}; }

Results GetChipRelatedConstData(int32_t index) {
    const ChipProtect* row = ElementAt(Constants().g_sChipProtect, index);
    if (!row) return {};
    return {row->protectValue1, row->protectValue2, row->protectValue3};
}

Results GetVipRelatedConstData(int32_t level) {
    const VipTabInfo* row = ElementAt(Constants().g_sVIPData, level);
    if (!row) return {};
    return {row->vipField1, row->vipField2, row->buyDia, row->vipField3, row->vipField4, row->vipField5};
}

// The table exists for the scripts, but nothing ever fills it.
Results GetResetTimeRelatedConstData(int32_t index) {
    constexpr int kResetTimeCount = 20;
    if (index < 0 || index >= kResetTimeCount) return {};
    return {0, 0};
}

Results GetCarsadeRelatedConstData(int32_t index) {
    const MobBossInfo* boss = ElementAt(Constants().g_sCrusadeData, index);
    if (!boss) return {};
    Results results{boss->cooldownMinutes, boss->cooldownStepMinutes, boss->startText};
    for (const uint32_t value :
         {boss->durationSeconds, boss->cooldownPricePerMinute, boss->bossValue3, boss->bossValue4})
        results.add(static_cast<int32_t>(value));
    return results.add({boss->bossValue5, boss->rankRewards});
}

std::optional<int32_t> GetSkillLevelRelatedConstData(int32_t level) {
    constexpr int64_t kFirstLevel = 7;
    const int8_t* value = ElementAt(Constants().g_nInitSkill, level - kFirstLevel);
    if (!value) return std::nullopt;
    return *value;
}

Results GetShopInviteConstData(int32_t index) {
    const ForceAwardInfo* offer = ElementAt(Constants().g_sShopInviteHero, index);
    if (!offer) return {};
    return {static_cast<int8_t>(offer->forceByte1),
            offer->forceValue1,
            offer->forceValue2,
            offer->forceValue3,
            offer->forceByte2,
            offer->forceValue4};
}

}  // namespace

void RegisterConstantFunctions(ScriptClass& global) {
    global.def<GetHeroRelatedConstData>("GetHeroRelatedConstData", "key -> value").takesKeys(KeysOf(kHeroValues));
    global.def<GetFunctionModuleRelatedConstData>("GetFunctionModuleRelatedConstData", "key -> openLevel")
        .takesKeys(KeysOf(kOpenLevels));
    global.def<GetShopConstData>("GetShopConstData", "-> step, price");
    global.def<GetChipRelatedConstData>("GetChipRelatedConstData",
                                        "index -> protectValue1, protectValue2, protectValue3");
    global.def<GetVipRelatedConstData>("GetVipRelatedConstData",
                                       "index -> value1, value2, privilegeText, value3, value4, value5");
    global.def<GetResetTimeRelatedConstData>("GetResetTimeRelatedConstData", "index -> resetTime1, resetTime2");
    global.def<GetCarsadeRelatedConstData>("GetCarsadeRelatedConstData",
                                           "index -> cooldownMinutes, cooldownStepMinutes, startText, durationSeconds, "
                                           "cooldownPricePerMinute, bossValue3, bossValue4, bossValue5, rankRewards");
    global.def<GetSkillLevelRelatedConstData>("GetSkillLevelRelatedConstData", "skillLevel -> value");
    global.def<GetShopInviteConstData>("GetShopInviteConstData",
                                       "index -> byte1, value1, value2, value3, byte2, value4");
    global.def("GetShopRelatedConstData",
               "-> value1, value2, value3, value4, value5, value6, value7, value8, value9, value10",
               [] { return Constants().g_sBuyHero; });
    global.def("GetFriendshipRelatedConstData", "-> value1, value2", [] { return Constants().g_sFriendShip; });
    global.def("GetPlunderRelatedConstData", "-> value1, value2", [] { return Constants().g_sPlunderData; });
    global.def("IsAdMobOpened", "-> isUsed", [] { return Constants().g_is_admob_beused; });
}

}  // namespace tavimor
