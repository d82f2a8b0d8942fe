/*
 * Connects scripts to the price list and to the orders, each kept by a shared object. A purchase
 * takes several calls in order: fetch the price list, wait for its event, read a product with
 * GetTableData_Store, which also stores its name, and then open the payment window by the same
 * index. The other functions ask the server about orders that are still to be confirmed. Results
 * arrive later as events, not as return values.
 */
#include "platform/payment.h"

#include "base/log.h"
#include "base/text.h"
#include "core/events.h"
#include "core/java_calls.h"
#include "engine/lua/script_class.h"
#include "platform/orders.h"
#include "platform/price_list.h"
#include "protocol/payment.h"

namespace tavimor {
namespace {

// Returns the shared list by reference, so the name that GetTableData_Store writes is there when
// the payment window is opened.
CZVExchangeRateList& Prices() { return *CZVExchangeRateList::sharedList(); }
OrderManager& Orders() { return *OrderManager::GetInstance(); }

// Gives the diamonds and the price, and keeps the name for the payment window.
std::pair<int32_t, std::string> GetTableData_Store(int32_t index, std::string_view name) {
    // The pointer leads to the list's own entry, which the function changes, so this getter is
    // more than a read. Outside the list it returns before anything is written.
    sProductInfo* product = Prices().GetProductInfoByIndex(index);
    if (!product) return {0, "0.00"};
    // The payment window is on the Java side, so the name is kept as UTF-8. Each call overwrites
    // the name of the call before, even when the script wanted just the price.
    product->productName = CMethod::mbcs_to_utf8(name);
    // The price is text so that scripts show it with its zeros: 4.9 gives "4.90" and 5 gives
    // "5.00".
    return {product->points, fmt::format("{:.2f}", product->price)};
}

}  // namespace

void RegisterPaymentFunctions(ScriptClass& platform) {
    // The call returns before the list has arrived. Read products after GED_PRODUCTLIST_REFRESHED.
    platform.def("RequestExchangeRateList", [] { Prices().RequestExchangeRateList(); })
        .describe(
            "Fetches the price list over HTTP from the address that the server list gives under ExchangeRateList.")
        .raisesLater("the price list feed", {GED_PRODUCTLIST_REFRESHED})
        .skipSelfTest();
    platform.def("SetExchangeRateListUrl", [] { LogInfo("The price list's address comes with the server list"); })
        .describe("Only logs a line: the price list's address is the ExchangeRateList of the server list feed.")
        .skipSelfTest();
    // Do not use this number as the end of a loop over the products. An index past the last one
    // shows itself by the 0 and "0.00" of GetTableData_Store.
    platform.def("GetProductKinds", "-> kinds", [] { return Prices().getProductKinds(); })
        .describe(
            "The Num of the last price list, from RequestExchangeRateList's GED_PRODUCTLIST_REFRESHED; 0 "
            "before. It is the feed's own number, not a count of its products.");
    platform.def<GetTableData_Store>("GetTableData_Store", "index, name -> points, price")
        .describe(
            "The diamonds that product index (from 0) of the price list gives and its price as a text with "
            "two decimals, and keeps name as the product's name for the payment window of ChargeDiamondsOn; "
            "0 and \"0.00\" outside the list.");
    platform.def("HasPurchasedItemByIndex", [] {}).describe("Does nothing.").skipSelfTest();

    platform.def<chargeDiamondsOn>("ChargeDiamondsOn", "index")
        .describe(
            "Has the Java side open its payment window for product index of the price list, with the name "
            "that GetTableData_Store kept; nothing outside the list. The outcome comes from the Java side.");
    platform.def<buyAmbrelCardJni>("ByAmbrelCard").describe("Asks the Java side to sell the player the special card.");

    // Asks the server for the list of orders first, whereas CheckLeakOrders and CheckCachedOrders
    // go on with the orders already waiting here.
    platform.def("CheckOrderList", [] { Orders().RequestUnCheckOrdersList(); })
        .describe(
            "Asks the game server for the player's orders not yet confirmed, and then asks after each in "
            "turn, with GED_CHARGE_CHECKING, then GED_CHARGE_SUCCEDED or GED_CHARGE_FAILED; nothing before "
            "login. The game asks once itself at login.")
        .sends({PktCS_ReqOrderform::kId});
    platform.def("HasLeakOrders", "-> hasLeakOrders", [] { return Orders().HasLeakOrders(); })
        .describe("Whether orders are still waiting to be confirmed.");
    // Both names do the same. Their number is read from the script but not used.
    for (const char* name : {"CheckLeakOrders", "CheckCachedOrders"})
        platform.def(name, "unused", [](int32_t) { Orders().RequestUnCheckOrderResultInQ(); })
            .describe(
                "Starts asking the server after the waiting orders, one every 4 seconds, unless it is asking already.");
    platform.def("StopCheckConsumption", "unused", [](bool) { Orders().StopCheckCharge(); })
        .describe("Raises GED_CHARGE_INVALID; the orders are asked after as before.");
}

}  // namespace tavimor
