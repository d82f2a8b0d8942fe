/*
 * Keeps the diamonds owed per user and order under one mutex, with settled orders left in place at
 * 0.
 */
#include "server/ledger.h"

#include <utility>

namespace tavimor::server {

Ledger& Ledger::Shared() {
    static Ledger ledger;
    return ledger;
}

void Ledger::RecordPayment(uint64_t userId, const std::string& orderId, int32_t diamonds) {
    const std::lock_guard lock(mutex_);
    // emplace leaves an existing entry alone, so paying again after Settle does not restore the
    // amount.
    owed_[userId].emplace(orderId, diamonds);
}

std::optional<int32_t> Ledger::Settle(uint64_t userId, const std::string& orderId) {
    const std::lock_guard lock(mutex_);
    auto& orders = owed_[userId];
    if (!orders.contains(orderId)) return std::nullopt;
    // For an order of 60 the first call returns 60, later ones 0.
    return std::exchange(orders[orderId], 0);
}

std::vector<std::string> Ledger::UnsettledOrders(uint64_t userId) {
    const std::lock_guard lock(mutex_);
    std::vector<std::string> unsettled;
    for (const auto& [orderId, diamonds] : owed_[userId]) {
        if (diamonds > 0) unsettled.push_back(orderId);
    }
    return unsettled;
}

}  // namespace tavimor::server
