/*
 * Copies the server's settings from one large answer into the shared ServerConstants, where the
 * rest of the client can read them. The copying is split by subject into the Take functions, which
 * write separate fields and don't depend on each other's order. OnConstants runs them, then sets
 * up the card book, and raises its event only when everything is in place.
 */
#include "player/constants.h"

#include "answers/answers.h"
#include "answers/outcomes.h"
#include "core/events.h"
#include "net/registry.h"
#include "player/card_collection.h"
#include "protocol/constants.h"

namespace tavimor {
namespace {

void TakeCardValues(ServerConstants& to, const PktSC_AckDynamicInfo& answer) {
    to.g_breach1_modulus = answer.breach1_modulus;
    to.g_breach2_modulus = answer.breach2_modulus;
    to.g_breach3_modulus = answer.breach3_modulus;
    to.g_nWishPrice = answer.wishPrice;
    to.g_nResetPoint = answer.resetPoint;
    to.g_nInitFoodConsume = answer.initFoodConsume;
    to.g_nInitSkill.Overwrite(answer.initiative_skill);
}

void TakeBags(ServerConstants& to, const PktSC_AckDynamicInfo& answer) {
    to.g_sCardBag = answer.expandBag.cardBag;
    to.g_sBankBag = answer.expandBag.bankBag;
    to.g_sEquipBag = answer.expandBag.equipBag;
    to.g_sItemBag = answer.expandBag.itemBag;
    to.g_max_card_bag = answer.max_card_bag;
    to.g_max_expend_bag = answer.max_expend_bag;
}

void TakeShops(ServerConstants& to, const PktSC_AckDynamicInfo& answer) {
    // The scripts expect the fourth value last.
    to.g_sBuyHero = answer.buyHero;
    // Moves the value at index 3 to the end and shifts the later ones forward: 10, 20, 30, 40, 50,
    // 60 becomes 10, 20, 30, 50, 60, 40. It works on the copy that was just assigned afresh, so
    // repeated answers don't rotate it further. The list must hold at least four values.
    std::rotate(to.g_sBuyHero.begin() + 3, to.g_sBuyHero.begin() + 4, to.g_sBuyHero.end());
    to.g_sShopInviteHero = answer.shopInviteHero;
    to.g_shop_config.Overwrite(answer.shop_config);

    // A copy, because the answer is const and the list has to be resized.
    std::vector<VipTabInfo> vipLevels = answer.vip_tab_info;
    // The count decides how many levels are kept. With a count of 3, a list of ten is cut to its
    // first three; a count above the list's length adds default entries, and a negative one counts
    // as 0 instead of turning into a huge size.
    vipLevels.resize(std::max<int>(answer.vipCount, 0));
    to.g_sVIPData.Overwrite(vipLevels);
}

void TakeFeatures(ServerConstants& to, const PktSC_AckDynamicInfo& answer) {
    // The designated initializers tie each level to its feature by name; they have to stay in the
    // order in which the struct declares its fields.
    to.g_sOpenLevel = {.hiddenDungeon = answer.hiddenDungeonOpenLevel,
                       .specialDungeon = answer.specialDungeonOpenLevel,
                       .nearbyPlayers = answer.lbsOpenLevel,
                       .plunder = answer.plunderOpenLevel};
    to.g_sFriendShip = {answer.friendShip1, answer.friendShip2};
    to.g_sPlunderData = {answer.plunderData1, answer.plunderData2};
    to.g_sChipProtect.Overwrite(answer.chip_protect);
    to.g_sCrusadeData.Overwrite(answer.mob_boss_info);
    to.g_is_admob_beused = answer.is_admob_beused;
    to.g_is_activecode_beused = answer.is_activecode_beused;
}

void TakeRewards(ServerConstants& to, const PktSC_AckDynamicInfo& answer) {
    to.g_sFinance_open_cash = static_cast<int32_t>(answer.finance_open_cash);
    to.g_sFinance_need_user_level = answer.finance_need_user_level;
    to.g_sFinance_info.Overwrite(answer.finance_info);
    to.g_sSign30_info.Overwrite(answer.accumulated_sign_info);
    // Resets the whole table first, so no entry of the earlier settings can outlast an answer that
    // fills fewer of them.
    to.g_cycle_sign_info.fill({});
    to.g_cycle_sign_info.Overwrite(answer.cycle_sign_info);
    to.g_active_degree_task_config.Overwrite(answer.active_degree_task_config);
    to.g_active_degree_reward_config.Overwrite(answer.active_degree_reward_config);
}

void OnConstants(const PktSC_AckDynamicInfo& answer) {
    // Checked before the first write, so a refused answer keeps the earlier settings complete
    // rather than half replaced.
    if (answer.result != 0) return;
    ServerConstants& constants = Player<ServerConstants>();
    TakeCardValues(constants, answer);
    TakeBags(constants, answer);
    TakeShops(constants, answer);
    TakeFeatures(constants, answer);
    TakeRewards(constants, answer);
    Player<CardCollection>().QuestCardObtainInfoInit(answer.cardObtained);
    // Raised after each accepted answer with settings, whether or not the player bought something.
    RaiseEvent<GED_BUY_SUCCEDED>();
}

}  // namespace

void RegisterConstantAnswers() {
    HandleAnswer(OnConstants, {{0,
                                "sent",
                                {{GED_BUY_SUCCEDED}},
                                {},
                                "the server's settings are replaced: card values, bags, shops, VIP levels, feature "
                                "levels, rewards and which cards of the book are obtained"},
                               {-1, "refused", {}}});
}

}  // namespace tavimor
