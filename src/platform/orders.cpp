/*
 * Keeps a queue of unconfirmed orders and polls the game server about the front one on a timer.
 * Orders join it from the server's list or one at a time, and leave it when a result comes or when
 * they have been asked about too often. There is one timer for the whole queue: adding orders
 * through the public methods starts it, and it stops itself at the first tick that finds the queue
 * empty.
 */
#include "platform/orders.h"

#include <algorithm>

#include "base/log.h"
#include "core/channel_settings.h"
#include "core/events.h"
#include "engine/scene/director.h"
#include "engine/scene/scheduler.h"
#include "player/requests.h"
#include "player/session.h"
#include "protocol/payment.h"

// An order's id may be a whole receipt, so it stays out of the log.
namespace tavimor {
namespace {

constexpr int kMaxRepeats = 20;
constexpr float kPollSeconds = 4;
constexpr std::string_view kPollKey = "poll";

engine::Scheduler& Timers() { return engine::Director::shared().scheduler(); }

std::string_view CutToField(std::string_view orderId) { return orderId.substr(0, kOrderSerialSize - 1); }

}  // namespace

OrderManager* OrderManager::GetInstance() {
    static auto* const manager = new OrderManager;
    return manager;
}

void OrderManager::RequestUnCheckOrdersList() {
    if (Session().uoid == kNoId) return;
    PktCS_ReqOrderform request;
    request.businessPlatform = Channel().TARGET_BUSINESS_PLATFORM;
    // False in the first request of the run and true in each later one; a call that returned above
    // does not count.
    request.repeatFlag = std::exchange(askedForList_, true);
    SendRequest(request, WaitIndicator::Off);
}

std::vector<OrderManager::Order>::iterator OrderManager::Find(std::string_view orderId) {
    // The ids held were cut when they were added, so the one sought is cut the same way; a longer
    // id would otherwise never match its own entry.
    return std::find_if(pending_.begin(), pending_.end(),
                        [&](const Order& order) { return order.id == CutToField(orderId); });
}

void OrderManager::AddOrder(std::string_view orderId) {
    if (Find(orderId) == pending_.end()) pending_.push_back({std::string(CutToField(orderId))});
}

void OrderManager::ProcUnCheckOrdersList(const std::vector<std::string>& orderIds) {
    for (const std::string& orderId : orderIds) {
        LogInfo("OrderManager::ProcUnCheckOrdersList----------get order list order");
        AddOrder(orderId);
    }
    RequestUnCheckOrderResultInQ();
}

void OrderManager::RequestUnCheckOrderResult(std::string_view orderId) {
    AddOrder(orderId);
    RequestUnCheckOrderResultInQ();
}

void OrderManager::RequestUnCheckOrderResultInQ() {
    if (Timers().isScheduled(this, kPollKey)) return;
    Timers().schedule(this, kPollKey, [this](float) { RequestOrderResult(); }, {.interval = kPollSeconds});
}

void OrderManager::EndOrderRequestTimer() { Timers().unschedule(this, kPollKey); }

void OrderManager::ProcUnCheckOrderResult(std::string_view orderId, bool paid) {
    // Removed before the events, so HasLeakOrders no longer counts this order when the scripts
    // hear of it.
    if (const auto order = Find(orderId); order != pending_.end()) pending_.erase(order);
    paid ? RaiseEvent<GED_CHARGE_SUCCEDED>() : RaiseEvent<GED_CHARGE_FAILED>();
    LogInfo("OrderManager::RequestOrderResult----------{} order", paid ? "succeed" : "fail");
    // The next order gets a whole period.
    EndOrderRequestTimer();
    RequestUnCheckOrderResultInQ();
}

void OrderManager::StopCheckCharge() const { RaiseEvent<GED_CHARGE_INVALID>(); }

void OrderManager::RequestOrderResult() {
    if (pending_.empty()) return EndOrderRequestTimer();
    Order& order = pending_.front();
    // The count is compared before it grows: 0 to 20 pass, which makes 21 requests, and the next
    // tick finds 21 and drops the order. The one behind it waits for the tick after.
    if (order.timesAsked++ > kMaxRepeats) {
        pending_.erase(pending_.begin());
        RaiseEvent<GED_CHARGE_FAILED>();
        return LogInfo("OrderManager::RequestOrderResult----------over count order");
    }
    RaiseEvent<GED_CHARGE_CHECKING>();
    PktCS_ReqPaymentResult request;
    request.orderSerial = order.id;
    SendRequest(request, WaitIndicator::Off);
    LogInfo("OrderManager::RequestOrderResult----------request order");
}

}  // namespace tavimor
