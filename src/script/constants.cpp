/*
 * Hands the server's settings, held in Constants(), to scripts. Named values are looked up by key
 * in the two tables below, rows of a list by index, and small groups are returned as a whole. An
 * index outside its list gives no results. The getters keep nothing themselves, so a script sees
 * the settings as they stand at the time of its call.
 */
#include "player/constants.h"

#include "script/getters.h"

namespace tavimor {
namespace {

using lua::Results;

// Each row joins a key, the function that reads its value and a text that describes it. Lookup and
// the list of accepted keys both use this table, so a new row is enough to offer a new key.
constexpr Keyed<ServerConstants> kHeroValues[] = {
    {"initFoodNum", [](auto& constants) -> Results { return {constants.g_nInitFoodConsume}; },
     "the initial food cost that the server sets, a number"},
    {"whisPrice", [](auto& constants) -> Results { return {constants.g_nWishPrice}; }, "the price of a wish, a number"},
    {"resetPoint", [](auto& constants) -> Results { return {constants.g_nResetPoint}; },
     "the reset points that the server sets, a number"},
};

// Works like the table above, but its readers get the OPEN_LEVEL part of the settings and not the
// whole. The keys are part of what scripts call with, so renaming one breaks its callers.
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
    // Passes the address of the nested record, to match the type that the readers of this table
    // expect.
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
    // The stamina prices are the third result, between values of other kinds, so scripts depend on
    // this exact order.
    return {row->vipField1, row->vipField2, row->buyDia, row->vipField3, row->vipField4, row->vipField5};
}

// The table exists for the scripts, but nothing ever fills it.
Results GetResetTimeRelatedConstData(int32_t index) {
    constexpr int kResetTimeCount = 20;
    // Keeps to the rule of the other index getters: 0 to 19 give values, while -1 or 20 give no
    // results rather than zeros.
    if (index < 0 || index >= kResetTimeCount) return {};
    return {0, 0};
}

Results GetCarsadeRelatedConstData(int32_t index) {
    const MobBossInfo* boss = ElementAt(Constants().g_sCrusadeData, index);
    if (!boss) return {};
    // The nine results are put together in three steps, because the four in the middle need a
    // conversion. Together the steps have to keep the order of the signature at registration.
    Results results{boss->cooldownMinutes, boss->cooldownStepMinutes, boss->startText};
    for (const uint32_t value :
         {boss->durationSeconds, boss->cooldownPricePerMinute, boss->bossValue3, boss->bossValue4})
        results.add(static_cast<int32_t>(value));
    return results.add({boss->bossValue5, boss->rankRewards});
}

std::optional<int32_t> GetSkillLevelRelatedConstData(int32_t level) {
    // The list starts at level 7, so level 7 reads entry 0, level 56 reads entry 49, and level 6
    // becomes -1 and finds nothing. The 64-bit type makes the subtraction 64 bits wide, so even
    // the lowest int32_t can't overflow in it.
    constexpr int64_t kFirstLevel = 7;
    const int8_t* value = ElementAt(Constants().g_nInitSkill, level - kFirstLevel);
    if (!value) return std::nullopt;
    // Widens the stored int8_t to the int32_t that the script receives, keeping its sign.
    return *value;
}

Results GetShopInviteConstData(int32_t index) {
    const ForceAwardInfo* offer = ElementAt(Constants().g_sShopInviteHero, index);
    if (!offer) return {};
    // The first byte is read as signed, so 255 comes out as -1; the second byte is passed on as it
    // is stored.
    return {static_cast<int8_t>(offer->forceByte1),
            offer->forceValue1,
            offer->forceValue2,
            offer->forceValue3,
            offer->forceByte2,
            offer->forceValue4};
}

constexpr std::string_view kFromConstants = "A single value of the server's settings, sent at login; 0 before.";

}  // namespace

void RegisterConstantFunctions(ScriptClass& global) {
    // The accepted keys are taken from the table itself, so they can't drift apart from what the
    // lookup knows. The registration below does the same with its own table.
    global.def<GetHeroRelatedConstData>("GetHeroRelatedConstData", "key -> value")
        .describe(kFromConstants)
        .takesKeys(KeysOf(kHeroValues));
    global.def<GetFunctionModuleRelatedConstData>("GetFunctionModuleRelatedConstData", "key -> openLevel")
        .describe("The player level at which a feature opens, from the server's settings at login; 0 before.")
        .takesKeys(KeysOf(kOpenLevels));
    global.def<GetShopConstData>("GetShopConstData", "-> step, price")
        .describe(
            "The step and the price of a card bag expansion, as the server's settings at login give them; 0 "
            "and 0 before.");
    global
        .def<GetChipRelatedConstData>("GetChipRelatedConstData", "index -> protectValue1, protectValue2, protectValue3")
        .describe(
            "The three values of chip protection offer 0 to 3, from the server's settings at login, as the "
            "server sends them (their meaning is not given); zeros before.");
    global
        .def<GetVipRelatedConstData>("GetVipRelatedConstData",
                                     "index -> value1, value2, staminaPrices, value3, value4, value5")
        .describe(
            "VIP level 0 to 19 of the server's settings at login: the diamond prices of that level's "
            "successive stamina purchases as a \"|\" list, between values whose meaning is not given; "
            "zeros and \"\" before.");
    global.def<GetResetTimeRelatedConstData>("GetResetTimeRelatedConstData", "index -> resetTime1, resetTime2")
        .describe("0 and 0 for every index 0 to 19: the server's reset times are not kept.");
    global
        .def<GetCarsadeRelatedConstData>("GetCarsadeRelatedConstData",
                                         "index -> cooldownMinutes, cooldownStepMinutes, startText, durationSeconds, "
                                         "cooldownPricePerMinute, bossValue3, bossValue4, bossValue5, rankRewards")
        .describe(
            "The crusade of day 0 to 19 from the server's settings at login: the cooldown in minutes after "
            "an attack and what each further attack adds, the start as a list of numbers (the second and "
            "third the hour and minute), its length in seconds, the diamonds per minute of cooldown, three "
            "values whose meaning is not given, and the rank rewards text.");
    global.def<GetSkillLevelRelatedConstData>("GetSkillLevelRelatedConstData", "skillLevel -> value")
        .describe(
            "The server's value for a skill level from 7 to 56, sent at login (its meaning is not given); "
            "0 before.");
    global
        .def<GetShopInviteConstData>("GetShopInviteConstData", "index -> byte1, value1, value2, value3, byte2, value4")
        .describe(
            "The six values of hero invitation offer 0 to 3 of the shop, from the server's settings at login, "
            "as the server sends them (their meaning is not given).");
    // The lambda returns the whole group by value, and the ten names in the signature stand for
    // its parts, so a change to the group has to be followed here.
    global
        .def("GetShopRelatedConstData",
             "-> value1, value2, value3, value4, value5, value6, value7, value8, value9, value10",
             [] { return Constants().g_sBuyHero; })
        .describe(
            "The ten settings of hero purchases, from the server's settings at login, as the server sends "
            "them (their meaning is not given); zeros before.");
    global.def("GetFriendshipRelatedConstData", "-> value1, value2", [] { return Constants().g_sFriendShip; })
        .describe("Two friendship settings from the server's settings at login (their meaning is not given).");
    // With a first divisor of 3, a chip of 12 pieces needs 4 of them lit. Both divisors are 0
    // until login, so a script has to check for that before it divides.
    global
        .def("GetPlunderRelatedConstData", "-> chipDivisor, topQualityChipDivisor",
             [] { return Constants().g_sPlunderData; })
        .describe(
            "The plunder's two divisors from the server's settings at login: a chip needs its pieces of the "
            "plunder table divided by the first (by the second for a card of quality 5) lit; 0 and 0 before.");
    // Despite the name the result is a number and not a boolean. As Lua counts 0 as true, a script
    // must compare it with 0.
    global.def("IsAdMobOpened", "-> isUsed", [] { return Constants().g_is_admob_beused; })
        .describe("The server's advertising switch, sent at login, as a number; 0 before.");
}

}  // namespace tavimor
