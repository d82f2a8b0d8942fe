#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/object.h"

namespace tavimor {

// The orders that the game server has not confirmed yet. It hears of a purchase later than the player does, so it is
// asked about the oldest order every few seconds. Nothing is saved: the server lists them again at the next login.
// Lives as long as the process; main thread only.
class OrderManager : private engine::Object {
public:
    static OrderManager* GetInstance();

    // Sends nothing before the login.
    void RequestUnCheckOrdersList();

    // Adds each order that is not pending yet, in the server's order, and starts asking.
    void ProcUnCheckOrdersList(const std::vector<std::string>& orderIds);
    // Adds the order, unless it is pending already, and starts asking.
    void RequestUnCheckOrderResult(std::string_view orderId);
    void RequestUnCheckOrderResultInQ();
    // Settles the order and tells the scripts, also when it was not pending.
    void ProcUnCheckOrderResult(std::string_view orderId, bool paid);

    bool HasLeakOrders() const { return !pending_.empty(); }
    // Only the screens stop waiting; the orders are still asked about.
    void StopCheckCharge() const;

private:
    struct Order {
        std::string id;
        int timesAsked = 0;
    };

    std::vector<Order>::iterator Find(std::string_view orderId);
    void AddOrder(std::string_view orderId);
    void EndOrderRequestTimer();
    void RequestOrderResult();

    std::vector<Order> pending_;
    bool askedForList_ = false;
};

}  // namespace tavimor
