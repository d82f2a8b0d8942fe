/*
 * Lists a player's unsettled orders and settles them one at a time. The shared Ledger knows the
 * orders by userId, and the account holds the diamonds that they pay.
 */
#include "protocol/payment.h"

#include "server/features/features.h"
#include "server/ledger.h"

namespace tavimor::server {
namespace {

void ListOrders(Account& account, const PktCS_ReqOrderform&, PktSC_ACKOrderform& answer) {
    for (const std::string& order : Ledger::Shared().UnsettledOrders(account.info.userId))
        answer.orderSerials += order + '|';
    // The bar follows the last serial too, as in "A1|A2|", so a single order is enough to make the
    // text non-empty.
    answer.hasOrders = !answer.orderSerials.empty();
}

void SettleOrder(Account& account, const PktCS_ReqPaymentResult& request, PktSC_AckPaymentResult& answer) {
    const std::optional<int32_t> owed = Ledger::Shared().Settle(account.info.userId, request.orderSerial);
    // An order that is not settled adds 0, and the answer still carries the present balance.
    account.info.diamonds += owed.value_or(0);
    answer.result = owed ? answer.kPaid : answer.kPending;
    answer.diamonds = account.info.diamonds;
    answer.orderSerial = request.orderSerial;
}

}  // namespace

void ServePayment(GameServer& server) {
    server.On(ListOrders);
    server.On(SettleOrder);
}

}  // namespace tavimor::server
