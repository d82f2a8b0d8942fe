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
    const int32_t* price = ElementAt(prices, bought);
    if (!price) return {0, 0};
    return {CountOf(prices) - bought, *price};
}

}  // namespace

void RegisterStaminaFunctions(ScriptClass& global) {
    global
        .def("GetUserStaminaInfo", "-> stamina, maxStamina",
             [] { return std::pair(GetUserInfo().stamina, GetUserInfo().maxStamina); })
        .describe("The player's stamina and its maximum, as the last user data sent them.");
    global.def("GetCurrentStaminaCount", "-> count", [] { return Player<Stamina>().currentCount; })
        .describe(
            "The stamina as the last stamina answer, or the game's own tick between answers, set it; 0 "
            "until then.");
    global.def("UpdateCurrentStamina", "unused", [](int32_t) { RequestUpdateStaminaValue(); })
        .describe(
            "Asks the server for the present stamina; the game also asks after every user data request and "
            "on returning to the foreground.")
        .sends({PktCS_ReqIncreasePhysical::kId});
    global.def<GetUserBuyStaminaInfo>("GetUserBuyStaminaInfo", "-> purchasesLeft, nextPrice")
        .describe(
            "How many stamina purchases are left today and the diamond price of the next: the server's price "
            "list for the player's VIP level, sent after login, against the purchases made today, from the "
            "user data. 0 and 0 once all are used or without a list.");
    global.def<RequestBuyStamina>("RequestBuyStamina")
        .sends({PktCS_ReqBuyPhyStr::kId})
        .describe("Buys stamina with diamonds, at the price that GetBuyFoodMoney gives.");
}

}  // namespace tavimor
