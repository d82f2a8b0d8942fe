#include "platform/payment.h"

#include "base/log.h"
#include "base/text.h"
#include "core/java_calls.h"
#include "engine/lua/script_class.h"
#include "platform/orders.h"
#include "platform/price_list.h"

namespace tavimor {
namespace {

CZVExchangeRateList& Prices() { return *CZVExchangeRateList::sharedList(); }
OrderManager& Orders() { return *OrderManager::GetInstance(); }

// Gives the diamonds and the price, and keeps the name for the payment window.
std::pair<int32_t, std::string> GetTableData_Store(int32_t index, std::string_view name) {
    sProductInfo* product = Prices().GetProductInfoByIndex(index);
    if (!product) return {0, "0.00"};
    product->productName = CMethod::mbcs_to_utf8(name);
    return {product->points, fmt::format("{:.2f}", product->price)};
}

}  // namespace

void RegisterPaymentFunctions(ScriptClass& platform) {
    platform.def("RequestExchangeRateList", [] { Prices().RequestExchangeRateList(); })
        .describe(
            "Fetches the price list over HTTP from the address that the server list gives under ExchangeRateList.")
        .skipSelfTest();
    platform.def("SetExchangeRateListUrl", [] { LogInfo("The price list's address comes with the server list"); })
        .skipSelfTest();
    platform.def("GetProductKinds", "-> kinds", [] { return Prices().getProductKinds(); });
    platform.def<GetTableData_Store>("GetTableData_Store", "index, name -> points, price");
    platform.def("HasPurchasedItemByIndex", [] {}).skipSelfTest();

    platform.def<chargeDiamondsOn>("ChargeDiamondsOn", "index");
    platform.def<buyAmbrelCardJni>("ByAmbrelCard");

    platform.def("CheckOrderList", [] { Orders().RequestUnCheckOrdersList(); });
    platform.def("HasLeakOrders", "-> hasLeakOrders", [] { return Orders().HasLeakOrders(); });
    for (const char* name : {"CheckLeakOrders", "CheckCachedOrders"})
        platform.def(name, "unused", [](int32_t) { Orders().RequestUnCheckOrderResultInQ(); });
    platform.def("StopCheckConsumption", "unused", [](bool) { Orders().StopCheckCharge(); });
}

}  // namespace tavimor
