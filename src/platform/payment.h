#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The start of a purchase; OrderManager sees it through. Main thread only.
namespace tavimor {

// Has the Java side open its payment window for a product of the price list.
void chargeDiamondsOn(int32_t productIndex);

// The signed address of the page on which the order is paid.
std::string GetPayUrl(std::string_view productId, std::string_view orderId);

}  // namespace tavimor
