#pragma once

// The game constants that the server hands over once per login.

#include "protocol/bit_set.h"
#include "protocol/constant_records.h"
#include "protocol/message.h"

namespace tavimor {

// By card template: whether the player has ever owned one.
using CardObtainedFlags = BitSet<128, 1024>;
static_assert(WireSizeOf<CardObtainedFlags>() == 128);

struct PktCS_ReqDynamicInfo : KeyUoidRequest<183> {};

struct PktSC_AckDynamicInfo : Answer<PktSC_AckDynamicInfo, 184> {
    int8_t result = -1;
    std::array<uint16_t, 10> buyHero{};
    std::array<ForceAwardInfo, 4> shopInviteHero;
    std::vector<ShopConfig> shop_config;
    std::vector<ActiveDegreeTaskConfig> active_degree_task_config;
    std::vector<ActiveDegreeRewardConfig> active_degree_reward_config;
    ExpandBagConfig expandBag;
    float breach1_modulus = 0;
    float breach2_modulus = 0;
    float breach3_modulus = 0;
    int16_t specialDungeonOpenLevel = 0;
    int16_t hiddenDungeonOpenLevel = 0;
    int16_t lbsOpenLevel = 0;
    int16_t plunderOpenLevel = 0;
    int16_t wishPrice = 0;
    int16_t friendShip2 = 0;
    int16_t friendShip1 = 0;
    int16_t resetPoint = 0;
    int16_t initFoodConsume = 0;
    int32_t max_card_bag = 0;
    int32_t max_expend_bag = 0;
    int8_t vipCount = 0;  // how many VIP levels are in use; may be more or fewer than were sent
    std::vector<VipTabInfo> vip_tab_info;
    std::vector<ChipProtect> chip_protect;
    uint8_t plunderData1 = 0;
    uint8_t plunderData2 = 0;
    std::vector<int8_t> initiative_skill;
    std::vector<JobSkillLevel> job_skill_levelup_config;
    std::vector<MobBossInfo> mob_boss_info;
    uint32_t finance_open_cash = 0;
    uint8_t finance_need_user_level = 1;
    std::vector<FinanceInfo> finance_info;
    std::vector<CycleSignInfo> cycle_sign_info;
    std::vector<AccumulatedSignInfo> accumulated_sign_info;
    uint8_t is_activecode_beused = 0;
    uint8_t is_admob_beused = 0;
    CardObtainedFlags cardObtained;

    void fields(auto& wire) {
        wire(NAMED(result, buyHero, shopInviteHero, List<uint16_t>(shop_config, 100)));
        wire(NAMED(List<int16_t>(active_degree_task_config, 100)));
        wire(NAMED(List<int16_t>(active_degree_reward_config, 10)));
        wire(NAMED(expandBag, breach1_modulus, breach2_modulus, breach3_modulus));
        wire(NAMED(specialDungeonOpenLevel, hiddenDungeonOpenLevel, lbsOpenLevel));
        wire(NAMED(plunderOpenLevel, wishPrice, friendShip2, friendShip1, resetPoint));
        wire(NAMED(initFoodConsume, max_card_bag, max_expend_bag));

        // The server counts the VIP entries by `resetCount`, the length of two byte lists that
        // the client has no use for, and not by `vipCount`.
        wire(NAMED(Count<int8_t>(vip_tab_info, 20)));
        for (size_t i = 0; i < vip_tab_info.size(); ++i) wire(NAMED(Unread<2>()));
        wire(NAMED(AtMost(vipCount, 20), vip_tab_info));

        wire(NAMED(List<int8_t>(chip_protect, 10), plunderData1, plunderData2));
        wire(NAMED(List<int8_t>(initiative_skill, 50), List<int8_t>(job_skill_levelup_config, 8)));
        wire(NAMED(List<int8_t>(mob_boss_info, 20)));
        wire(NAMED(finance_open_cash, finance_need_user_level, List<int8_t>(finance_info, 20)));
        wire(NAMED(List<int8_t>(cycle_sign_info, 8), List<int8_t>(accumulated_sign_info, 30)));
        wire(NAMED(is_activecode_beused, is_admob_beused, cardObtained));
    }
};

}  // namespace tavimor
