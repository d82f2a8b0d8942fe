/*
 * Gives scripts the prices of draws, the results of the last draw, the times since the rewards and
 * the records of invited heroes. Prices are read by key from a small table of readers, mostly over
 * the values that came at login. A draw is requested first and read afterwards by count and
 * position from the player's Raffle state, which a script can also fill itself to stage a draw.
 */
#include "player/raffle.h"

#include "player/login_values.h"
#include "player/session.h"
#include "player/user_data.h"
#include "protocol/raffle.h"
#include "script/getters.h"

namespace tavimor {
namespace {

using lua::Results;

// Each row holds a key, its reader and its description, and the same table supplies the keys at
// registration, so a new price needs just a new row here. The stamina price ignores the login
// values and reads the user info. Ten draws need ten times the friend count: 20 for one gives 200.
constexpr Keyed<LoginValues> kPrices[] = {
    {"RaffleNeedDiamond_1", [](auto& login) -> Results { return {login.raffleNeedDiamonds}; },
     "the diamonds that one draw costs"},
    {"RaffleNeedDiamond_10", [](auto& login) -> Results { return {login.raffleTenthNeedDiamonds}; },
     "the diamonds that ten draws at once cost"},
    {"RaffleNeedFriendCount_1", [](auto& login) -> Results { return {login.raffleNeedFriendCount}; },
     "the friend count that one draw needs"},
    {"RaffleNeedFriendCount_10", [](auto& login) -> Results { return {10 * login.raffleNeedFriendCount}; },
     "ten times \"RaffleNeedFriendCount_1\""},
    {"BuyStaminaNeedDiamonds", [](auto&) -> Results { return {GetUserInfo().buyStaminaNeedDiamonds}; },
     "the diamonds that the next purchase of stamina costs"},
};

Results GetBuyConfingValue(std::string_view key) { return ReadByKey(kPrices, key, &Player<LoginValues>()); }

// The scripts expect four more values before the kind; no draw has any.
Results GetRaffleCardInfo(int32_t position) {
    const sRaffleData* award = ElementAt(Player<Raffle>().raffleResults, position);
    if (!award) return {};
    // The four zeros keep the kind in seventh place, where scripts look for it.
    return {award->awardId, award->awardCount, 0, 0, 0, 0, award->awardKind};
}

// A draw that the scripts stage without the server.
void SetRaffleCardInfo(int32_t id, int32_t count, int32_t kind) {
    // Writes to the same count and list that the getters read, so scripts show a staged draw in
    // the same way as one from the server.
    Player<Raffle>().raffleCount = 1;
    Player<Raffle>().raffleResults.push_back({id, count, kind});
}

Results GetRewardGetTime() {
    // One reading of the synchronised time serves both results: at 1000, with rewards taken at 400
    // and 700, they are 600 and 300.
    const auto now = static_cast<uint32_t>(Session().GetSyncTime());
    return {now - GetUserInfo().rewardGetTime1, now - GetUserInfo().rewardGetTime2};
}

Results GetInviteHeroInfo(int32_t record, int32_t entry) {
    const ForceCards* force = ElementAt(GetUserInfo().forceCards, record);
    // The inner list is searched only when the record exists, so one check of state covers a bad
    // record and a bad entry. The record's own value is repeated for every entry in it.
    const ForceCardState* state = force ? ElementAt(force->states, entry) : nullptr;
    if (!state) return {};
    return {force->value, state->value1, state->value2, state->value3, state->value4};
}

}  // namespace

void RegisterRaffleFunctions(ScriptClass& global) {
    global.def<GetBuyConfingValue>("GetBuyConfingValue", "key -> value").takesKeys(KeysOf(kPrices));
    global.def<RequestRaffleMessage>("RequestRaffleMessage", "drawType, first, second")
        .sends({PktCS_ReqGetAward::kId})
        .describe(
            "Draws: drawType 0 to 3 and 9 draw cards, 4 to 7 invite a hero; first and second go to the server as they "
            "are. The earlier results are cleared first, and GetRaffleCardInfo reads the new ones.");
    global.def("GetRaffleCount", "-> count", [] { return Player<Raffle>().raffleCount; });
    global.def<GetRaffleCardInfo>("GetRaffleCardInfo", "position -> id, count, field5, field6, field3, field4, kind");
    global.def<SetRaffleCardInfo>("SetRaffleCardInfo", "id, count, kind");
    global.def<GetRewardGetTime>("GetRewardGetTime", "-> sinceFirstReward, sinceSecondReward");
    global.def<GetInviteHeroInfo>("GetInviteHeroInfo",
                                  "record, entry -> value, entryValue1, entryValue2, entryValue3, entryValue4");
    global.def("SetRaffleHalfPriceBeginTime", "unused1, unused2, unused3", [](int32_t, int32_t, int32_t) {});
}

}  // namespace tavimor
