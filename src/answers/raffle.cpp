/*
 * Turns the server's answer to a raffle draw into prompts, stored results and events. An answer
 * that did not succeed ends after its prompt, if it has one. A success asks for the cards and the
 * user data, appends the goods to the player's raffle list and then announces the draw according
 * to its type.
 */
#include "protocol/raffle.h"

#include "answers/answers.h"
#include "answers/outcomes.h"
#include "base/numbers.h"
#include "core/events.h"
#include "net/registry.h"
#include "player/cards.h"
#include "player/raffle.h"
#include "player/user_data.h"
#include "protocol/cards.h"
#include "protocol/stamina.h"
#include "protocol/user_data.h"

namespace tavimor {
namespace {

constexpr int kCardBagFull = 3;
constexpr int kItemMissing = 9;

// Types 0 to 3 and 9 share one success event and 4 to 7 have another; a type outside both sets,
// such as 8, raises neither.
bool IsCardDraw(int type) { return (type >= 0 && type <= 3) || type == 9; }
bool IsHeroInvitation(int type) { return type >= 4 && type <= 7; }

void OnDraw(const PktSC_AckGetAward& answer) {
    if (answer.result == kCardBagFull) RaiseEvent<GED_SHOW_PROMPT>("HeroBoxHaveBenfullTo3");
    if (answer.result == kItemMissing) RaiseEvent<GED_SHOW_PROMPT>("ItemNotEnough");
    if (!answer.Succeeded()) return;
    RequestCardInfo(0);
    RequestUserInfo();
    Raffle& raffle = Player<Raffle>();
    // The count covers this draw alone, while the list below is appended to: five goods followed
    // by a draw of three give a count of 3 and, unless the list was emptied in between, eight
    // entries.
    raffle.raffleCount = CountOf(answer.awardGoods);
    for (const AwardGood& good : answer.awardGoods)
        raffle.raffleResults.push_back({good.awardId, good.awardNum, good.awardKind});
    if (answer.awardGoods.empty()) return;
    if (IsCardDraw(answer.raffleType)) RaiseEvent<GED_SHOW_RAFFLESUCCESS>();
    if (IsHeroInvitation(answer.raffleType)) RaiseEvent<GED_INVITE_HERO_SUCCESS>();
}

}  // namespace

void RegisterRaffleAnswers() {
    HandleAnswer(OnDraw,
                 {{0,
                   "drawn",
                   {{GED_SHOW_RAFFLESUCCESS}},
                   {PktCS_ReqCardInfo::kId, PktCS_ReqUserData::kId, PktCS_ReqIncreasePhysical::kId},
                   "the draw's results are added to the list that GetRaffleCardInfo reads; a hero invitation (types 4 "
                   "to 7) raises GED_INVITE_HERO_SUCCESS instead, and a draw without goods raises nothing",
                   With<PktSC_AckGetAward>([](PktSC_AckGetAward& answer) {
                       answer.raffleType = 0;
                       answer.awardGoods = {{}};
                   })},
                  {3, "card bag full", {{GED_SHOW_PROMPT, "HeroBoxHaveBenfullTo3"}}},
                  {9, "item missing", {{GED_SHOW_PROMPT, "ItemNotEnough"}}},
                  {2, "refused", {}}});
}

}  // namespace tavimor
