#include "platform/price_list.h"

#include "core/events.h"
#include "platform/feed.h"
#include "platform/server_info.h"

namespace tavimor {

CZVExchangeRateList* CZVExchangeRateList::sharedList() {
    static auto* const list = new CZVExchangeRateList;
    return list;
}

void CZVExchangeRateList::RequestExchangeRateList() {
    FetchFeed(ServerList().GetGameUrlByKey("ExchangeRateList"),
              [this](const std::string& document) { return InitProductInfoWithData(document); });
}

bool CZVExchangeRateList::InitProductInfoWithData(std::string_view document) {
    int32_t kinds = kinds_;
    bool hasCount = false;
    std::vector<sProductInfo> products;
    sProductInfo product;
    const bool wellFormed = ReadFeed(document, "price list", [&](const FeedElement& element) {
        hasCount |= element.name == "Num";
        element.Take("Num", kinds);
        element.Take("ProductId", product.productId);
        element.Take("Price", product.price);
        element.Take("Points", product.points);
        element.TakeAsGbk("Gift", product.gift);
        element.TakeAsGbk("PriceName", product.priceName);
        if (element.name == "Item") products.push_back(std::exchange(product, {}));
    });
    if (!wellFormed || (products.empty() && !hasCount)) return false;

    kinds_ = kinds;
    products_ = std::move(products);
    RaiseEvent(GED_PRODUCTLIST_REFRESHED);
    return true;
}

}  // namespace tavimor
