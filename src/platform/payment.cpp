/*
 * Starts a purchase in one of two ways: by handing a product to the Java side's payment window, or
 * by building the signed address of a payment page. The first needs the price list to be loaded;
 * the second needs the channel settings and the player's data.
 */
#include "platform/payment.h"

#include <cstdlib>

#include "base/deployment.h"
#include "base/json.h"
#include "base/log.h"
#include "base/text.h"
#include "core/channel_settings.h"
#include "core/java_calls.h"
#include "crypto/digest.h"
#include "platform/price_list.h"
#include "platform/server_info.h"
#include "player/identity.h"
#include "player/user_data.h"
#include "resources/curl_request.h"

namespace tavimor {

void chargeDiamondsOn(int32_t productIndex) {
    const sProductInfo* product = CZVExchangeRateList::sharedList()->GetProductInfoByIndex(productIndex);
    // An index outside the price list ends here, with no window opened and no event raised.
    if (!product) return;
    Json::Value request;
    request["ProductName"] = product->productName;
    request["ProductId"] = product->productId;
    request["ProductNum"] = product->points;
    request["ProductPrice"] = product->price;
    const std::string text = CompactJson(request);
    LogInfo("Pay info string :{}", text);
    openPaymentWindowJNI(text);
}

// The payment service fixes the digest, the order of what it covers, and the spelling "channalid".
std::string GetPayUrl(std::string_view productId, std::string_view orderId) {
    const auto userId = static_cast<int64_t>(GetUserInfo().userId);
    const int32_t serverId = CZVPlatformServerInfo::GetEverLoginedServerID();
    const std::string& channelId = Channel().TAVIMOR_CHANNEL_ID;

    // The digest covers the plain values, joined without separators: user 7 with order A1 begins
    // the text as 7A1. The address below carries the product, order and MAC percent-encoded
    // instead. The sign key ends the text and is not itself sent.
    std::string sign = ZVDigest::sharedInstance().getBufferMD5(fmt::format("{}{}{}{}{}{}{}{}", userId, orderId, kGameId,
                                                                           serverId, productId, channelId, GetMac(),
                                                                           Deployment::Shared().paySignKey));
    CMethod::ConverToLowercase(sign);
    // The random r is not covered by the digest.
    return fmt::format("{}?userid={}&itemid={}&billno={}&gameid={}&gameserverid={}&channalid={}&mac={}&sign={}&r={}",
                       Channel().PAY_URL, userId, PercentEncode(productId), PercentEncode(orderId), kGameId, serverId,
                       channelId, PercentEncode(GetMac()), sign, lrand48());
}

}  // namespace tavimor
