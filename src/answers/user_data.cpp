/*
 * Takes in the player's record, either whole or as single values, and spreads it over the objects
 * that keep its parts. OnUserData stores everything before its first event, so listeners find a
 * consistent set. It also reports the arrival to the reward wait and to the login, which depend on
 * this answer. OnSimpleValues instead changes one field at a time and raises an event after each.
 */
#include "protocol/user_data.h"

#include "answers/answers.h"
#include "answers/outcomes.h"
#include "core/events.h"
#include "net/registry.h"
#include "player/buy_times.h"
#include "player/equipment.h"
#include "player/items.h"
#include "player/requests.h"
#include "player/reward_wait.h"
#include "player/session.h"
#include "player/tutorial.h"
#include "player/user_data.h"

namespace tavimor {
namespace {

constexpr int kRefineLevel = 16;

// Acts on crossing the level, not on being above it: 15 to 16 and 14 to 17 both count, 16 to 17
// does not. The mark is saved at once.
void NoteRefineUnlock(int oldLevel, int newLevel) {
    if (oldLevel >= kRefineLevel || newLevel < kRefineLevel) return;
    Session().newToRefine = true;
    Session().SaveUserData();
}

void OnUserData(const PktSC_AckUserData& answer) {
    if (answer.result != 0) return;
    UserData& user = Player<UserData>();
    // Has to run before SetUserInfo, which overwrites the old level. The exchange returns whether
    // a record had come before: on the first one there is no real old level to compare, and a
    // player already at level 20 would seem to have just crossed 16.
    if (std::exchange(user.hasArrived, true)) NoteRefineUnlock(user.userInfo.level, answer.userInfo.level);
    user.SetUserInfo(answer.userInfo);
    Player<BuyTimes>().Replace(answer.limitBuyTimes);
    Player<Equipment>().equipBagSize = answer.equipBagSize;
    Player<Equipment>().config = answer.equipConfig;
    Player<Items>().itemBagSize = answer.itemBagSize;
    Player<Tutorial>().newHandInfo = answer.newHandInfo;

    RaiseEvent<GED_USER_DATA_CHANGED_USER_INFO>();
    // Comes after the record's own event and before the bags' events. If a battle's statement has
    // arrived already, this is where GED_COMABT_REWARD is raised, with the new record in place.
    Player<RewardWait>().UserDataArrived();
    EnterGameAnswerArrived(answer);
    RaiseEvent<GED_REFRESH_ITEM_BAG_NUM>();
    RaiseEvent<GED_REFRESH_EQUIP_BAG_RATIO>();
    RaiseEvent<GED_REFRESH_STORE_ITEM>();
}

// Values replace the old ones and are not added to them: 500 golds sent means 500 owned. A type
// without a case changes nothing.
void Patch(UserInfo& info, SimpleValue entry) {
    switch (entry.value_type) {
        case SimpleValueType::Golds: info.golds = entry.value; break;
        case SimpleValueType::GoldInfo3: info.goldInfo3 = entry.value; break;
        case SimpleValueType::Diamonds: info.diamonds = entry.value; break;
        case SimpleValueType::PostId: info.postId = entry.value; break;
        case SimpleValueType::ArenaValue: info.arenaValue = entry.value; break;
    }
}

void OnSimpleValues(const PktSC_AckUserSimpleValue& answer) {
    if (answer.result != 0) return;
    // Values are applied in the order sent, so of two with the same type the last one stays. A
    // listener to the first event may still read old values for the later entries.
    for (const SimpleValue& entry : answer.values) {
        Patch(GetUserInfo(), entry);
        // Raised even for a type that Patch doesn't know, since the event carries the type and the
        // value itself.
        RaiseEvent<GED_USERSIMPLEVALUE_UPDATE>(entry.value_type, entry.value);
    }
}

}  // namespace

void RegisterUserDataAnswers() {
    // The second row has the battle's statement arrive beforehand, which adds the reward event
    // between the first two of the others.
    HandleAnswer(OnUserData, {{0,
                               "sent",
                               {{GED_USER_DATA_CHANGED_USER_INFO},
                                {GED_REFRESH_ITEM_BAG_NUM},
                                {GED_REFRESH_EQUIP_BAG_RATIO},
                                {GED_REFRESH_STORE_ITEM}},
                               {},
                               "the player's record, the day's purchases, the bags' sizes, the equipment's "
                               "configuration and the tutorial's steps are replaced"},
                              {0,
                               "sent after a battle's statement",
                               {{GED_USER_DATA_CHANGED_USER_INFO},
                                {GED_COMABT_REWARD},
                                {GED_REFRESH_ITEM_BAG_NUM},
                                {GED_REFRESH_EQUIP_BAG_RATIO},
                                {GED_REFRESH_STORE_ITEM}},
                               {},
                               "as above, and the result screen may show the battle's reward",
                               nullptr,
                               [] { Player<RewardWait>().CombatStatementArrived(); }},
                              {-1, "refused", {}}});
    HandleAnswer(OnSimpleValues, {{0,
                                   "sent",
                                   {},
                                   {},
                                   "each value sent (gold, diamonds and the rest) replaces its own in the player's "
                                   "record, with GED_USERSIMPLEVALUE_UPDATE for each"},
                                  {-1, "refused", {}}});
}

}  // namespace tavimor
