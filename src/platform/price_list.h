#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/numbers.h"

namespace tavimor {

struct sProductInfo {
    std::string productId;
    float price = 0;
    int32_t points = -1;  // The diamonds that it gives.
    std::string gift;
    std::string priceName;
    std::string productName;  // UTF-8. Not in the feed: the scripts set it before a purchase.
};

// What the payment service sells. Lives as long as the process; main thread only.
class CZVExchangeRateList {
public:
    static CZVExchangeRateList* sharedList();

    void RequestExchangeRateList();

    // As the feed claims, which need not be the length of the list.
    int32_t getProductKinds() const { return kinds_; }
    // Null outside the list.
    sProductInfo* GetProductInfoByIndex(int32_t index) { return ElementAt(products_, index); }

private:
    bool InitProductInfoWithData(std::string_view document);

    int32_t kinds_ = 0;
    std::vector<sProductInfo> products_;
};

// One product as the older form of the price list reader keeps it.
struct EXCHANGE_ITEM {
    double rateId = 0;
    double price = 0;
    double points = 0;
    std::string productId;
    std::string addTime;
    std::string gift;
    std::string priceName;
};

// The older reader of the price list, which keeps the last good document in ExchangeList.xml in the writable folder.
// Lives as long as the process; main thread only.
class CExchangeList {
public:
    static CExchangeList* sharedList();

    void RequestExchangeList();
    // False, with the items kept, for a document that is malformed or holds no product.
    bool InitExchangeListWithData(std::string_view document);

    int32_t GetItemCount() const { return CountOf(items_); }
    // Null outside the list.
    const EXCHANGE_ITEM* GetItemByIndex(int32_t index) const { return ElementAt(items_, index); }

private:
    std::vector<EXCHANGE_ITEM> items_;
};

}  // namespace tavimor
