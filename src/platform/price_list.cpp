/*
 * Reads one feed in two forms: the product list that purchases use, and the older exchange list
 * that is also saved to a file. Both fetch from the address under "ExchangeRateList", parse into
 * locals and replace their items only when the whole document is accepted. Only the product list
 * raises an event after that.
 */
#include "platform/price_list.h"

#include "base/files.h"
#include "base/log.h"
#include "core/events.h"
#include "engine/system/files.h"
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
        // The blank left behind has points -1, so a product without Points shows that and not the
        // figure of the one before.
        if (element.name == "Item") products.push_back(std::exchange(product, {}));
    });
    // A Num element makes even an empty list acceptable, and the products are then cleared. With
    // neither Num nor an item, the old list stays.
    if (!wellFormed || (products.empty() && !hasCount)) return false;

    kinds_ = kinds;
    // Pointers from GetProductInfoByIndex end here, and with them any productName that the scripts
    // have set.
    products_ = std::move(products);
    RaiseEvent<GED_PRODUCTLIST_REFRESHED>();
    return true;
}

CExchangeList* CExchangeList::sharedList() {
    static auto* const list = new CExchangeList;
    return list;
}

void CExchangeList::RequestExchangeList() {
    FetchFeed(ServerList().GetGameUrlByKey("ExchangeRateList"), [this](const std::string& document) {
        // Checked before the save, so a refused document cannot replace the good one in the file.
        // A failed save is only logged, as the items are already in use.
        if (!InitExchangeListWithData(document)) return false;
        const std::string path = engine::Files::shared().writableFolder() + "ExchangeList.xml";
        if (!ReplaceFile(path, document)) LogWarning("Cannot save {}", path);
        return true;
    });
}

// A product ends with its price's name, wherever the element of the product itself ends.
bool CExchangeList::InitExchangeListWithData(std::string_view document) {
    std::vector<EXCHANGE_ITEM> items;
    EXCHANGE_ITEM item;
    const bool wellFormed = ReadFeed(document, "exchange list", [&](const FeedElement& element) {
        element.Take("RateId", item.rateId);
        element.Take("Price", item.price);
        element.Take("Points", item.points);
        element.Take("ProductId", item.productId);
        element.Take("AddTime", item.addTime);
        element.TakeAsGbk("Gift", item.gift);
        element.TakeAsGbk("PriceName", item.priceName);
        // Order matters: a Gift that came after PriceName would go to the next product, and a
        // product without PriceName would run into the one behind it.
        if (element.name == "PriceName") items.push_back(std::exchange(item, {}));
    });
    if (!wellFormed || items.empty()) return false;
    items_ = std::move(items);
    return true;
}

}  // namespace tavimor
