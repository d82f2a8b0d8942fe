/*
 * Handles the answers about the item bag: its contents, the use or sale of an item, and composing.
 * Only OnBag replaces the items; a use, a sale or a successful composing asks for the lists it may
 * have changed, and the new contents come with those answers. Using and selling share one answer
 * type, so OnUseOrSale tells them apart by the result alone. RegisterItemAnswers states the events
 * and requests expected for each result and has to match the handlers.
 */
#include "player/items.h"

#include "answers/answers.h"
#include "answers/outcomes.h"
#include "core/events.h"
#include "net/registry.h"
#include "player/cards.h"
#include "player/constants.h"
#include "player/equipment.h"
#include "player/gems.h"
#include "player/user_data.h"
#include "protocol/cards.h"
#include "protocol/equipment.h"
#include "protocol/gems.h"
#include "protocol/items.h"
#include "protocol/stamina.h"
#include "protocol/user_data.h"

namespace tavimor {
namespace {

// The values are the server's result numbers and follow from the order: Error is -1, so Used is 0,
// Sold 1, NotFound 2, EquipmentBagFull 3, StaminaFull 4, ItemBagFull 5, LevelTooLow 6 and
// CardBagFull 7. A name inserted in the middle would shift those after it and give the server's
// numbers the wrong meaning.
enum class UseResult {
    Error = -1,
    Used,
    Sold,
    NotFound,
    EquipmentBagFull,
    StaminaFull,
    ItemBagFull,
    LevelTooLow,
    CardBagFull
};

// Composed is 0, MaterialMissing 2 and BagFull 3. The gap at 1 is meant to stay: that result has
// no name and ends in the default case of OnComposed.
enum class ComposeResult { Composed, MaterialMissing = 2, BagFull };

void OnBag(const PktSC_AckExpendInfo& answer) {
    if (answer.result != 0) return;
    Player<Items>().SetItems(answer.items);
    // One list feeds two displays, the bag and the number of refine stones, so both are told.
    RaiseEvent<GED_REFRESH_ITEM>();
    RaiseEvent<GED_REFRESH_REFINESTONE_NUMBER>();
}

// A box may have held anything.
void ItemUsed(const PktSC_AckUseExpendable& answer) {
    // The answer carries one reward's kind, id and count, but none of it is added to the player's
    // lists here. Each list that could have changed is asked for instead; the 0 and Both arguments
    // belong to the card and equipment requests.
    RequestUserInfo();
    RequestCardInfo(0);
    RequestExpendInfo();
    RequestEquipInfo(EquipLists::Both);
    RequestStoneInfo();
    RaiseEvent<GED_USE_ITEM_SUCESSFULLY>();
    Player<Items>().openBoxInfo = {answer.rewardKind, answer.rewardId, answer.rewardCount};
}

// A sale touches the gold and the bag only, so cards, equipment and gems are not asked for again.
void ItemsSold() {
    RequestUserInfo();
    RequestExpendInfo();
    RaiseEvent<GED_SELL_ITEM_SUCESSFULLY>();
}

// While a full bag can still be enlarged, the prompt says so.
void OnUseOrSale(const PktSC_AckUseExpendable& answer) {
    // The comparison is strict: a bag whose size equals the limit can no longer grow. With a limit
    // of 200, a size of 190 gives the text that offers enlarging and a size of 200 gives the plain
    // refusal.
    const bool equipmentBagCanGrow = Player<Equipment>().equipBagSize < kMaxEquipment;
    // The item bag's limit comes from the game's constants at run time, unlike the fixed
    // kMaxEquipment.
    const bool itemBagCanGrow = Player<Items>().itemBagSize < Constants().g_max_expend_bag;
    // There is no default case, so a number outside UseResult does nothing.
    switch (static_cast<UseResult>(answer.result)) {
        case UseResult::Used: return ItemUsed(answer);
        case UseResult::Sold: return ItemsSold();
        case UseResult::NotFound: return RaiseEvent<GED_SHOW_PROMPT>("equipNotFind");
        case UseResult::EquipmentBagFull:
            return RaiseEvent<GED_SHOW_PROMPT>(equipmentBagCanGrow ? "EqBoxHaveBenfullToExchange"
                                                                   : "EQBagFullToCantUse");
        case UseResult::StaminaFull: return RaiseEvent<GED_SHOW_PROMPT>("HayDontNeedGet");
        case UseResult::ItemBagFull:
            return RaiseEvent<GED_SHOW_PROMPT>(itemBagCanGrow ? "GoodsBoxHaveBenfullToExchange"
                                                              : "ItemBagFullToCantUse");
        case UseResult::LevelTooLow: return RaiseEvent<GED_SHOW_PROMPT>("LevelNotEnough");
        case UseResult::CardBagFull: return RaiseEvent<GED_SHOW_PROMPT>("HeroBoxHaveBenfullToCantInstance");
        case UseResult::Error: return RaiseEvent<GED_SHOW_PROMPT>("UseExpendableError");
    }
}

void OnComposed(const PktSC_AckItemCompose& answer) {
    switch (static_cast<ComposeResult>(answer.result)) {
        case ComposeResult::Composed: RequestExpendInfo(); return RaiseEvent<GED_CARD_SKILLUP_COMPOSE_SUCCESS>();
        case ComposeResult::MaterialMissing: return RaiseEvent<GED_CARD_SKILLUP_COMPOSE_ERROR>("MaterialNotEnough");
        case ComposeResult::BagFull: return RaiseEvent<GED_CARD_SKILLUP_COMPOSE_ERROR>("BagNotEnough");
        // Result 1 and unnamed values all end here; the outcome table uses 1 to stand for them.
        default: return RaiseEvent<GED_CARD_SKILLUP_COMPOSE_ERROR>("DataErr");
    }
}

}  // namespace

void RegisterItemAnswers() {
    HandleAnswer(
        OnBag, {{0, "sent", {{GED_REFRESH_ITEM}, {GED_REFRESH_REFINESTONE_NUMBER}}, {}, "the bag's items are replaced"},
                {-1, "refused", {}}});
    // For the two full bags the table expects a single text each, and the note beside it names the
    // other text, which depends on the bag's size.
    HandleAnswer(OnUseOrSale,
                 {{0,
                   "used",
                   {{GED_USE_ITEM_SUCESSFULLY}},
                   {PktCS_ReqUserData::kId, PktCS_ReqIncreasePhysical::kId, PktCS_ReqCardInfo::kId,
                    PktCS_ReqExpendInfo::kId, PktCS_ReqEquipInfo::kId, PktCS_ReqStoneInfo::kId},
                   "what a box held is kept for GetOpenBoxInfo; everything else comes with the lists asked for"},
                  {1,
                   "sold",
                   {{GED_SELL_ITEM_SUCESSFULLY}},
                   {PktCS_ReqUserData::kId, PktCS_ReqIncreasePhysical::kId, PktCS_ReqExpendInfo::kId},
                   "the gold and the bag come with the answers"},
                  {2, "not found", {{GED_SHOW_PROMPT, "equipNotFind"}}},
                  {3,
                   "equipment bag full",
                   {{GED_SHOW_PROMPT, "EqBoxHaveBenfullToExchange"}},
                   {},
                   "EQBagFullToCantUse where the bag cannot grow"},
                  {4, "stamina full", {{GED_SHOW_PROMPT, "HayDontNeedGet"}}},
                  {5,
                   "item bag full",
                   {{GED_SHOW_PROMPT, "ItemBagFullToCantUse"}},
                   {},
                   "GoodsBoxHaveBenfullToExchange while the bag can still grow"},
                  {6, "level too low", {{GED_SHOW_PROMPT, "LevelNotEnough"}}},
                  {7, "card bag full", {{GED_SHOW_PROMPT, "HeroBoxHaveBenfullToCantInstance"}}},
                  {-1, "error", {{GED_SHOW_PROMPT, "UseExpendableError"}}}});
    // The last row, result 1, stands for the default case and not for a result with a meaning of
    // its own.
    HandleAnswer(OnComposed, {{0,
                               "composed",
                               {{GED_CARD_SKILLUP_COMPOSE_SUCCESS}},
                               {PktCS_ReqExpendInfo::kId},
                               "the bag comes with its answer"},
                              {2, "material missing", {{GED_CARD_SKILLUP_COMPOSE_ERROR, "MaterialNotEnough"}}},
                              {3, "bag full", {{GED_CARD_SKILLUP_COMPOSE_ERROR, "BagNotEnough"}}},
                              {1, "other", {{GED_CARD_SKILLUP_COMPOSE_ERROR, "DataErr"}}}});
}

}  // namespace tavimor
