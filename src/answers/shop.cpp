/*
 * Handles the shop's answers: bag enlargements, purchases, the soul shop's list and purchases, and
 * the finance draw. Result codes are cast to local enums and switched on, so a code without a case
 * passes silently. Where a purchase changes the player's data, the handler asks for fresh data
 * first and then raises the events that prompt the player and update the screens. The hero bag's
 * limit is the one number of the player's record raised here, ahead of the server's answer.
 */
#include "player/shop.h"

#include "answers/answers.h"
#include "answers/outcomes.h"
#include "base/console.h"
#include "core/events.h"
#include "net/registry.h"
#include "player/cards.h"
#include "player/equipment.h"
#include "player/items.h"
#include "player/play_clock.h"
#include "player/user_data.h"
#include "protocol/cards.h"
#include "protocol/equipment.h"
#include "protocol/items.h"
#include "protocol/stamina.h"
#include "protocol/user_data.h"

namespace tavimor {
namespace {

constexpr int kCardBagStep = 5;

// The order gives the server's codes 0, 1 and 2, so a new entry belongs at the end or needs its
// own number.
enum class BagResult { Enlarged, AtItsLimit, DiamondsMissing };
// Codes 2 and 4 have no entry and therefore no effect in OnPurchase. DiamondsMissing follows
// BagFull = 5 and so is 6; moving it or putting an entry between them changes which code it
// matches.
enum class PurchaseResult { Bought, DataError, StaminaMissing = 3, BagFull = 5, DiamondsMissing };

// Each kind has its own events and its own order of prompt and success event, which the outcomes
// in RegisterShopAnswers repeat; change both together. A bag type outside the four kinds asks for
// the user data and raises nothing.
void BagEnlarged(BagKind kind) {
    RequestUserInfo();
    switch (kind) {
        case BagKind::Cards:
            // Raised before the events, so that a listener reading the limit finds the new one: 50
            // becomes 55 at once. The user data asked for above later replaces the player's
            // record, so the step is not counted twice.
            GetUserInfo().cardCountLimit += kCardBagStep;
            RaiseEvent<GED_SHOW_BUY_HERO_BAG>();
            RaiseEvent<GED_SHOW_BUY_HERO_BAG_SUCCESSFULLY>();
            return RaiseEvent<GED_SHOW_PROMPT>("HeroBoxLimiteUpSucceed");
        case BagKind::Bank:
            RaiseEvent<GED_SHOW_PROMPT>("s_shop_buy_success");
            return RaiseEvent<GED_SHOW_BUY_BANK_BAG_SUCCESSFULLY>();
        case BagKind::Equipment:
            RaiseEvent<GED_REFRESH_EQUIP_BAG_RATIO>();
            RaiseEvent<GED_SHOW_BUY_EQUIP_BAG_SUCCESSFULLY>();
            return RaiseEvent<GED_SHOW_PROMPT>("EqBoxLimiteUpSucceed");
        case BagKind::Items:
            RaiseEvent<GED_SHOW_PROMPT>("GoodsBoxLimiteUpSucceed");
            return RaiseEvent<GED_SHOW_BUY_ITEM_BAG_SUCCESSFULLY>();
    }
}

// The bag type matters for a success alone; both refusals show the same prompt whichever bag was
// meant.
void OnBagPurchase(const PktSC_AckBuyBag& answer) {
    switch (static_cast<BagResult>(answer.result)) {
        case BagResult::Enlarged: return BagEnlarged(static_cast<BagKind>(answer.bagType));
        case BagResult::AtItsLimit: return RaiseEvent<GED_SHOW_PROMPT>("BuyGoodsBoxLimite");
        case BagResult::DiamondsMissing: return RaiseEvent<GED_SHOW_PROMPT>("DiamondsNotEnough");
    }
}

// Asks for whatever a purchase may have changed, then announces it. The goods themselves are not
// in the answer's handling here, so the lists stay as they were until the server sends them.
void GoodsBought(bool usedAtOnce) {
    RequestUserInfo();
    // Goods used at once ask for the user data but not for the item, equipment and card lists, and
    // they raise their own event in place of the four below. The shop's quantity window thus gets
    // no closing event on this path.
    if (usedAtOnce) return RaiseEvent<GED_SHOP_BUYNUM_USE_NOW_SUCCESS>();
    RequestExpendInfo();
    RequestEquipInfo(EquipLists::Both);
    RequestCardInfo(0);
    RaiseEvent<GED_SHOW_PROMPT>("s_shop_buy_success");
    RaiseEvent<GED_BUY_SUCCEDED>();
    RaiseEvent<GED_CLOSE_SHOP_BUYNUM>();
    RaiseEvent<GED_ARENA_BUY_SUCCESS>();
}

// A buyKind of 1 means that the goods are used at once; any other value takes the full path in
// GoodsBought. A full bag has an event of its own, while the other refusals listed show a prompt.
void OnPurchase(const PktSC_AckShopBuy& answer) {
    switch (static_cast<PurchaseResult>(answer.result)) {
        case PurchaseResult::Bought: return GoodsBought(answer.buyKind == 1);
        case PurchaseResult::DataError: return RaiseEvent<GED_SHOW_PROMPT>("DataError");
        case PurchaseResult::StaminaMissing: return RaiseEvent<GED_SHOW_PROMPT>("PhyIsNotEnough_Forbidden");
        case PurchaseResult::BagFull: return RaiseEvent<GED_SHOPBUYACK_BAG_NOT_ENOUGH>();
        case PurchaseResult::DiamondsMissing: return RaiseEvent<GED_SHOW_PROMPT>("wingNoEnough");
    }
}

void OnSoulShop(const PktSC_AckSoulShopInfo& answer) {
    if (answer.result != 0) return PrintLine("pvp error");
    // The list is replaced, not merged, so goods missing from the answer disappear. List and time
    // are both stored before the event, which carries neither, so that listeners can read them
    // from the player's data.
    Player<SoulShop>().soulShopList = answer.items;
    Player<PlayClock>().soulShopTime = static_cast<uint32_t>(answer.soulShopTime);
    RaiseEvent<GED_SOUL_SHOP_INFO_SUCCESS>();
}

// Neither the soul shop's list nor the user data is asked for here; a listener that needs them
// after the purchase has to ask for them itself.
void OnSoulShopPurchase(const PktSC_AckBuySoulShop& answer) {
    if (answer.result != 0) return PrintLine("pvp error");
    RaiseEvent<GED_SOUL_SHOP_BUY_SUCCESS>();
}

void OnFinanceDraw(const PktSC_AckFinanceOpenDraw& answer) {
    if (answer.result != 0) return;
    RequestUserInfo();
    // The value drawn travels in the event because this handler stores it nowhere. A refused draw
    // raises no event at all.
    RaiseEvent<GED_SHOW_WONDERFUL_WELTH_RESULT>(answer.financeValue);
}

}  // namespace

void RegisterShopAnswers() {
    // Four rows share result 0, so each sets the bag type that leads to its branch: 0 for cards, 1
    // for the bank, 2 for equipment and 3 for items.
    HandleAnswer(
        OnBagPurchase,
        {{0,
          "hero bag enlarged",
          {{GED_SHOW_BUY_HERO_BAG}, {GED_SHOW_BUY_HERO_BAG_SUCCESSFULLY}, {GED_SHOW_PROMPT, "HeroBoxLimiteUpSucceed"}},
          {PktCS_ReqUserData::kId, PktCS_ReqIncreasePhysical::kId},
          "the card limit grows by 5 at once",
          With<PktSC_AckBuyBag>([](PktSC_AckBuyBag& answer) { answer.bagType = 0; })},
         {0,
          "bank enlarged",
          {{GED_SHOW_PROMPT, "s_shop_buy_success"}, {GED_SHOW_BUY_BANK_BAG_SUCCESSFULLY}},
          {PktCS_ReqUserData::kId, PktCS_ReqIncreasePhysical::kId},
          "the bank's room changes as the user data comes",
          With<PktSC_AckBuyBag>([](PktSC_AckBuyBag& answer) { answer.bagType = 1; })},
         {0,
          "equipment bag enlarged",
          {{GED_REFRESH_EQUIP_BAG_RATIO},
           {GED_SHOW_BUY_EQUIP_BAG_SUCCESSFULLY},
           {GED_SHOW_PROMPT, "EqBoxLimiteUpSucceed"}},
          {PktCS_ReqUserData::kId, PktCS_ReqIncreasePhysical::kId},
          "the room changes as the user data comes",
          With<PktSC_AckBuyBag>([](PktSC_AckBuyBag& answer) { answer.bagType = 2; })},
         {0,
          "item bag enlarged",
          {{GED_SHOW_PROMPT, "GoodsBoxLimiteUpSucceed"}, {GED_SHOW_BUY_ITEM_BAG_SUCCESSFULLY}},
          {PktCS_ReqUserData::kId, PktCS_ReqIncreasePhysical::kId},
          "the room changes as the user data comes",
          With<PktSC_AckBuyBag>([](PktSC_AckBuyBag& answer) { answer.bagType = 3; })},
         {1, "at its limit", {{GED_SHOW_PROMPT, "BuyGoodsBoxLimite"}}},
         {2, "diamonds missing", {{GED_SHOW_PROMPT, "DiamondsNotEnough"}}}});
    // The second row sets buyKind to 1 to reach the early return in GoodsBought, which is why it
    // lists two requests where the first lists five.
    HandleAnswer(
        OnPurchase,
        {{0,
          "bought",
          {{GED_SHOW_PROMPT, "s_shop_buy_success"},
           {GED_BUY_SUCCEDED},
           {GED_CLOSE_SHOP_BUYNUM},
           {GED_ARENA_BUY_SUCCESS}},
          {PktCS_ReqUserData::kId, PktCS_ReqIncreasePhysical::kId, PktCS_ReqExpendInfo::kId, PktCS_ReqEquipInfo::kId,
           PktCS_ReqCardInfo::kId},
          "the diamonds, the bag, the equipment and the cards change only as the answers to those requests come"},
         {0,
          "bought to be used at once",
          {{GED_SHOP_BUYNUM_USE_NOW_SUCCESS}},
          {PktCS_ReqUserData::kId, PktCS_ReqIncreasePhysical::kId},
          "the diamonds change as the user data comes",
          With<PktSC_AckShopBuy>([](PktSC_AckShopBuy& answer) { answer.buyKind = 1; })},
         {1, "data error", {{GED_SHOW_PROMPT, "DataError"}}},
         {3, "stamina missing", {{GED_SHOW_PROMPT, "PhyIsNotEnough_Forbidden"}}},
         {5, "bag full", {{GED_SHOPBUYACK_BAG_NOT_ENOUGH}}},
         {6, "diamonds missing", {{GED_SHOW_PROMPT, "wingNoEnough"}}}});
    HandleAnswer(OnSoulShop,
                 {{0, "listed", {{GED_SOUL_SHOP_INFO_SUCCESS}}, {}, "the soul shop's goods and its time are replaced"},
                  {1, "refused", {}}});
    HandleAnswer(
        OnSoulShopPurchase,
        {{0, "bought", {{GED_SOUL_SHOP_BUY_SUCCESS}}, {}, "nothing changes until the goods are asked for again"},
         {1, "refused", {}}});
    HandleAnswer(OnFinanceDraw, {{0,
                                  "drawn",
                                  {{GED_SHOW_WONDERFUL_WELTH_RESULT}},
                                  {PktCS_ReqUserData::kId, PktCS_ReqIncreasePhysical::kId},
                                  "the event carries the value drawn"},
                                 {1, "refused", {}}});
}

}  // namespace tavimor
