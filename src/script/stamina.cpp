/*
 * Gives Lua the player's stamina, its refresh, and what buying more costs. The getters read the
 * user data and today's purchase counts, while the refresh and the purchase are requests to the
 * server.
 */
#include "player/stamina.h"

#include "core/number_list.h"
#include "engine/lua/script_class.h"
#include "player/buy_times.h"
#include "player/constants.h"
#include "player/user_data.h"
#include "protocol/stamina.h"

namespace tavimor {
namespace {

// The purchases left today, and the price of the next one.
std::pair<int32_t, int32_t> GetUserBuyStaminaInfo() {
    const VipTabInfo* vip = ElementAt(Constants().g_sVIPData, GetUserInfo().vipLevel);
    const std::vector<int32_t> prices = string_split(vip ? vip->buyDia : "");
    const int32_t bought = Player<BuyTimes>().Count(kStaminaBuyId);
    // The number already bought is the place of the next price. With prices 10, 20 and 30 and 1
    // bought, the result is 2 left at 20; with 3 bought there is no place 3, so it is 0 and 0.
    // GetBuyFoodMoney differs there and repeats the last price.
    const int32_t* price = ElementAt(prices, bought);
    if (!price) return {0, 0};
    return {CountOf(prices) - bought, *price};
}

}  // namespace

void RegisterStaminaFunctions(ScriptClass& global) {
    global.def("GetUserStaminaInfo", "-> stamina, maxStamina",
               [] { return std::pair(GetUserInfo().stamina, GetUserInfo().maxStamina); });
    global.def("GetCurrentStaminaCount", "-> count", [] { return Player<Stamina>().currentCount; });
    global.def("UpdateCurrentStamina", "unused", [](int32_t) { RequestUpdateStaminaValue(); })
        .sends({PktCS_ReqIncreasePhysical::kId});
    global.def<GetUserBuyStaminaInfo>("GetUserBuyStaminaInfo", "-> purchasesLeft, nextPrice");
    global.def<RequestBuyStamina>("RequestBuyStamina")
        .sends({PktCS_ReqBuyPhyStr::kId})
        .describe("Buys stamina with diamonds, at the price that GetBuyFoodMoney gives.");
}

}  // namespace tavimor
