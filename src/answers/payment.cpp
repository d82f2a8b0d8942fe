/*
 * Follows up payments: the list of waiting orders and the result of a single order both end up
 * with OrderManager. Only a paid result changes the player's data, through Credit. The order list
 * has declared outcomes, while the payment result is installed without any.
 */
#include "protocol/payment.h"

#include "answers/answers.h"
#include "answers/outcomes.h"
#include "base/log.h"
#include "base/text.h"
#include "core/events.h"
#include "core/java_calls.h"
#include "net/registry.h"
#include "platform/orders.h"
#include "player/quests.h"
#include "player/user_data.h"

namespace tavimor {
namespace {

void OnOrderList(const PktSC_ACKOrderform& answer) {
    if (answer.hasOrders != 1) return;
    std::vector<std::string> orders;
    // Empty pieces are dropped after the split, so "A1||B2" gives the orders A1 and B2 and none
    // with an empty serial.
    CMethod::splitString(answer.orderSerials, orders, '|', '|');
    std::erase(orders, "");
    OrderManager::GetInstance()->ProcUnCheckOrdersList(orders);
}

// The Chinese text says that an order query was answered, followed by success, failure or waiting.
void LogOutcome(std::string_view outcome) {
    LogInfo("PktSC_AckPaymentResult::handler-----------------------订单查询回应{}", outcome);
}

void Credit(const PktSC_AckPaymentResult& answer) {
    RequestUserInfo();
    OrderManager::GetInstance()->ProcUnCheckOrderResult(answer.orderSerial, /*paid=*/true);
    // The answer's number replaces the balance and is not added to it: 120 diamonds and an answer
    // of 180 make 180. It is set before the events, so that listeners find the new balance.
    GetUserInfo().diamonds = static_cast<int32_t>(answer.diamonds);
    RaiseEvent<GED_USER_DATA_CHANGED_USER_INFO>();
    RequestQuestInfoAsk();
    CallJavaIHaveGot(answer.orderSerial);
    RaiseEvent<GED_CHARGE_SUCCEDED>();
}

// A pending order is only logged; OrderManager is not told, as nothing is settled yet.
void OnPaymentResult(const PktSC_AckPaymentResult& answer) {
    switch (answer.result) {
        case PktSC_AckPaymentResult::kPaid: LogOutcome("成功"); return Credit(answer);
        case PktSC_AckPaymentResult::kFailed:
            LogOutcome("失败");
            return OrderManager::GetInstance()->ProcUnCheckOrderResult(answer.orderSerial, /*paid=*/false);
        case PktSC_AckPaymentResult::kPending: return LogOutcome("等待");
    }
}

}  // namespace

void RegisterPaymentAnswers() {
    // Both outcomes take any result, so the shape tells them apart: OnOrderList goes by hasOrders.
    HandleAnswer(OnOrderList,
                 {{kAnyResult, "no orders waiting", {}},
                  {kAnyResult,
                   "orders waiting",
                   {},
                   {},
                   "the orders are kept, and every 4 seconds the next is asked after with GED_CHARGE_CHECKING; its "
                   "answer raises GED_CHARGE_SUCCEDED or GED_CHARGE_FAILED",
                   With<PktSC_ACKOrderform>([](PktSC_ACKOrderform& answer) { answer.hasOrders = 1; })}});
    HandleAnswer(OnPaymentResult);

    // The answers of other channels' payments have no handler here.
    RegisterAnswer<PktSC_AckPayResult>();
    RegisterAnswer<PktSC_AckPayResultZV>();
    RegisterAnswer<PktSC_AckIosPayResult>();
    RegisterAnswer<PktSC_AckPayPPOrderId>();
    RegisterAnswer<PktSC_AckPPQueryOrderId>();
}

}  // namespace tavimor
