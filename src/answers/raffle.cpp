#include "protocol/raffle.h"

#include "answers/answers.h"
#include "base/numbers.h"
#include "core/events.h"
#include "net/registry.h"
#include "player/cards.h"
#include "player/raffle.h"
#include "player/user_data.h"

namespace tavimor {
namespace {

constexpr int kCardBagFull = 3;
constexpr int kItemMissing = 9;

bool IsCardDraw(int type) { return (type >= 0 && type <= 3) || type == 9; }
bool IsHeroInvitation(int type) { return type >= 4 && type <= 7; }

void OnDraw(const PktSC_AckGetAward& answer) {
    if (answer.result == kCardBagFull) RaiseEvent<GED_SHOW_PROMPT>("HeroBoxHaveBenfullTo3");
    if (answer.result == kItemMissing) RaiseEvent<GED_SHOW_PROMPT>("ItemNotEnough");
    if (!answer.Succeeded()) return;
    RequestCardInfo(0);
    RequestUserInfo();
    Raffle& raffle = Player<Raffle>();
    raffle.raffleCount = CountOf(answer.awardGoods);
    for (const AwardGood& good : answer.awardGoods)
        raffle.raffleResults.push_back({good.awardId, good.awardNum, good.awardKind});
    if (answer.awardGoods.empty()) return;
    if (IsCardDraw(answer.raffleType)) RaiseEvent<GED_SHOW_RAFFLESUCCESS>();
    if (IsHeroInvitation(answer.raffleType)) RaiseEvent<GED_INVITE_HERO_SUCCESS>();
}

}  // namespace

void RegisterRaffleAnswers() { HandleAnswer(OnDraw); }

}  // namespace tavimor
