/*
 * Handles the answers about players nearby: finding them, fighting them and the record of
 * robberies. Both searches feed the same Nearby list and pass each player to the Java side,
 * differing only in the event raised. A fight that took place is handed to the PvP playback, after
 * which the gold and the quest counter are brought up to date locally. Other fight results prompt
 * or print, and one also removes a player who is gone.
 */
#include "player/nearby.h"

#include "answers/answers.h"
#include "answers/outcomes.h"
#include "answers/pvp.h"
#include "base/console.h"
#include "base/lists.h"
#include "base/log.h"
#include "core/events.h"
#include "core/game_tables.h"
#include "core/java_calls.h"
#include "core/tables/cards.h"
#include "net/registry.h"
#include "player/play_clock.h"
#include "player/user_data.h"

namespace tavimor {
namespace {

// The first card stands for the player; someone without cards gets an empty icon text, which also
// keeps front() from being called on an empty list.
std::string HeadIconOf(const NearbyUserInfo& user) {
    if (user.cards.empty()) return {};
    return std::string(FindRow(Table::Cards, user.cards.front().templateId).Text(kCards["headicon_coord"]));
}

// Adds to the list without clearing it. The place and count given to Java, and the size in the
// event, concern this answer alone: with 5 players already listed and 3 sent, the list grows to 8,
// but the places are 0 to 2 and both the count and the event say 3.
template <GameEvent kEvent>
void AddUsers(const std::vector<NearbyUserInfo>& users) {
    for (int32_t place = 0; const NearbyUserInfo& user : users) {
        Player<Nearby>().users.push_back(user);
        addNearByUserInfo(user.position.latitude, user.position.longitude, static_cast<int32_t>(user.userId),
                          HeadIconOf(user), place++, CountOf(users), user.socialId);
    }
    RaiseEvent<kEvent>(users.size());
}

void OnUsers(const PktSC_AckNearByUsers& answer) {
    if (answer.result != 0) return;
    AddUsers<GED_LBS_NEAR_BY_USER>(answer.users);
    // Only this search brings a protection time; the search at a picked place leaves the stored
    // one alone.
    Player<PlayClock>().lbsProtectedTime = answer.protectTime;
}

void OnUsersAtPickedPlace(const PktSC_AckSelectNearByUsers& answer) {
    if (answer.result == 0) AddUsers<GED_LBS_SELECT_NEAR_BY_USER>(answer.users);
}

void EnterFight(const PktSC_AckLbsPvp& answer) {
    // The opponent's name and the gold won are copied into the fight's description, so the result
    // can be shown without another answer.
    EnterPlayerFight(CombatType::Nearby, answer.battle, answer.ownTeam, answer.opponentTeam,
                     {.kind = PvpKind::Nearby,
                      .userId = static_cast<int32_t>(answer.opponentUserId),
                      .name = answer.opponentTeam.name,
                      .gainValue = static_cast<int32_t>(answer.goldWon),
                      .rewards = answer.rewards});
    UserInfo& info = GetUserInfo();
    // The total is worked out here instead of being requested. WrappingAdd makes a sum past the
    // type's range wrap around, where a plain signed addition would be undefined.
    info.golds = WrappingAdd(info.golds, answer.goldWon);
    ++info.questParams.lbsPvpCount;
}

void OnFight(const PktSC_AckLbsPvp& answer) {
    // The values are 0 to 3 and then 6; 4, 5 and other numbers end in the default case, which
    // prints a line and raises no event.
    enum Result { kFought, kUnknownPlayer, kNoneLeftToday, kLevelTooLow, kPlayerGone = 6 };
    LogInfo("pvp result:{}", int{answer.result});
    Nearby& nearby = Player<Nearby>();
    switch (answer.result) {
        case kFought: return EnterFight(answer);
        case kUnknownPlayer: return RaiseEvent<GED_SHOW_PROMPT>("s_friend_notfind");
        case kNoneLeftToday: return RaiseEvent<GED_SHOW_PROMPT>("s_lbs_no_times");
        case kLevelTooLow: return RaiseEvent<GED_SHOW_PROMPT>("s_lbs_lv_not_enough");
        case kPlayerGone:
            // The list is shortened before the prompt, so a listener that redraws it no longer
            // finds the player.
            EraseAt(nearby.users, nearby.GetLBSFriendIndexById(answer.opponentUserId));
            return RaiseEvent<GED_SHOW_PROMPT>("LBSChose");
        default: return PrintLine("pvp error");
    }
}

void OnRobRecords(const PktSC_AckRobRecord& answer) {
    if (answer.result != 0) return;
    // Both lists are replaced whole, so records from an earlier answer do not pile up.
    Player<Nearby>().robOtherList = answer.robbedOthers;
    Player<Nearby>().beRobbedList = answer.wasRobbed;
    RaiseEvent<GED_ROB_RECORD_SUCCEED>();
}

}  // namespace

void RegisterNearbyAnswers() {
    HandleAnswer(
        OnUsers,
        {{0, "sent", {{GED_LBS_NEAR_BY_USER}}, {}, "the players nearby are added, and the Java side is told of each"},
         {-1, "refused", {}}});
    HandleAnswer(OnUsersAtPickedPlace);
    // The nullptr takes the place where other tables adjust the sample answer; this one needs no
    // adjusting. The row for -1 stands for results that have no case in OnFight.
    HandleAnswer(OnFight, {{0,
                            "fought",
                            FightEvents(),
                            {},
                            "the fight plays back; the gold won is added and the nearby fights of the quests count "
                            "one more",
                            nullptr,
                            AwayFromBattle},
                           {1, "player not found", {{GED_SHOW_PROMPT, "s_friend_notfind"}}},
                           {2, "none left today", {{GED_SHOW_PROMPT, "s_lbs_no_times"}}},
                           {3, "level too low", {{GED_SHOW_PROMPT, "s_lbs_lv_not_enough"}}},
                           {6, "player gone", {{GED_SHOW_PROMPT, "LBSChose"}}, {}, "the player leaves the nearby list"},
                           {-1, "any other failure", {}}});
    HandleAnswer(OnRobRecords,
                 {{0, "sent", {{GED_ROB_RECORD_SUCCEED}}, {}, "the robberies made and suffered are replaced"},
                  {-1, "refused", {}}});
    // The answer to sending one's own position needs no action, but is still registered as known.
    IgnoreAnswer<PktSC_AckSendUserCoord>();
}

}  // namespace tavimor
