#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace tavimor::server {

// The orders that have been paid on the payment page, for the game server to credit. Usable from any thread.
class Ledger {
public:
    static Ledger& Shared();

    // An order counts once, however often its page is opened.
    void RecordPayment(uint64_t userId, const std::string& orderId, int32_t diamonds);
    // The diamonds that are still owed for the order, and from now on are not. Nothing until it has been paid.
    std::optional<int32_t> Settle(uint64_t userId, const std::string& orderId);
    std::vector<std::string> UnsettledOrders(uint64_t userId);

private:
    std::mutex mutex_;
    std::map<uint64_t, std::map<std::string, int32_t>> owed_;  // By user and order.
};

}  // namespace tavimor::server
