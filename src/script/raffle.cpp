#include "player/raffle.h"

#include "player/login_values.h"
#include "player/session.h"
#include "player/user_data.h"
#include "script/getters.h"

namespace tavimor {
namespace {

using lua::Results;

constexpr Keyed<LoginValues> kPrices[] = {
    {"RaffleNeedDiamond_1", [](auto& login) -> Results { return {login.raffleNeedDiamonds}; }},
    {"RaffleNeedDiamond_10", [](auto& login) -> Results { return {login.raffleTenthNeedDiamonds}; }},
    {"RaffleNeedFriendCount_1", [](auto& login) -> Results { return {login.raffleNeedFriendCount}; }},
    {"RaffleNeedFriendCount_10", [](auto& login) -> Results { return {10 * login.raffleNeedFriendCount}; }},
    {"BuyStaminaNeedDiamonds", [](auto&) -> Results { return {GetUserInfo().buyStaminaNeedDiamonds}; }},
};

// The scripts expect four more values before the kind; no draw has any.
Results GetRaffleCardInfo(int32_t position) {
    const sRaffleData* award = ElementAt(Player<Raffle>().raffleResults, position);
    if (!award) return {};
    return {award->awardId, award->awardCount, 0, 0, 0, 0, award->awardKind};
}

// A draw that the scripts stage without the server.
void SetRaffleCardInfo(int32_t id, int32_t count, int32_t kind) {
    Player<Raffle>().raffleCount = 1;
    Player<Raffle>().raffleResults.push_back({id, count, kind});
}

Results GetRewardGetTime() {
    const auto now = static_cast<uint32_t>(Session().GetSyncTime());
    return {now - GetUserInfo().rewardGetTime1, now - GetUserInfo().rewardGetTime2};
}

Results GetInviteHeroInfo(int32_t record, int32_t entry) {
    const ForceCards* force = ElementAt(GetUserInfo().forceCards, record);
    const ForceCardState* state = force ? ElementAt(force->states, entry) : nullptr;
    if (!state) return {};
    return {force->value, state->value1, state->value2, state->value3, state->value4};
}

}  // namespace

void RegisterRaffleFunctions(ScriptClass& global) {
    global.def("GetBuyConfingValue",
               [](std::string_view key) { return ReadByKey(kPrices, key, &Player<LoginValues>()); });
    global.def<RequestRaffleMessage>("RequestRaffleMessage");
    global.def("GetRaffleCount", [] { return Player<Raffle>().raffleCount; });
    global.def<GetRaffleCardInfo>("GetRaffleCardInfo");
    global.def<SetRaffleCardInfo>("SetRaffleCardInfo");
    global.def<GetRewardGetTime>("GetRewardGetTime");
    global.def<GetInviteHeroInfo>("GetInviteHeroInfo");
    global.def("SetRaffleHalfPriceBeginTime", [](int32_t, int32_t, int32_t) {});
}

}  // namespace tavimor
