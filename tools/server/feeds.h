#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

// What the stand-in web services have to say.
namespace tavimor::server {

constexpr const char* kGameInfoPath = "/api/getgameinformation.aspx";
constexpr const char* kAccountPath = "/account";

// The XML documents by path, for a site at that address and a game server on that loopback port.
std::map<std::string, std::string> Feeds(const std::string& site, uint16_t gamePort);

// 0 for a product that is not on the price list.
int32_t DiamondsOf(std::string_view productId);

}  // namespace tavimor::server
