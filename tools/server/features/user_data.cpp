/*
 * Sends the player's whole UserInfo with the bag sizes and the purchase counters.
 */
#include "protocol/user_data.h"

#include "server/features/features.h"

namespace tavimor::server {
namespace {

constexpr uint16_t kBagSize = 50;

void SendUserData(Account& account, const PktCS_ReqUserData&, PktSC_AckUserData& answer) {
    answer.result = 0;
    answer.userInfo = account.info;
    answer.equipBagSize = answer.itemBagSize = kBagSize;
    // The same state that BuyStamina counts in, as State goes by type; empty until a refill is
    // bought.
    answer.limitBuyTimes = account.State<std::vector<LimitBuyTimes>>();
}

}  // namespace

void ServeUserData(GameServer& server) { server.On(SendUserData); }

}  // namespace tavimor::server
