/*
 * Writes the XML documents of the web services and hands them out by path. Feeds builds the full
 * set in one call, with the site's address and the game port worked into the game information.
 * PriceList and DiamondsOf read the same product table, so the points shown and the diamonds
 * credited agree.
 */
#include "server/feeds.h"

#include <fmt/core.h>

namespace tavimor::server {
namespace {

struct Product {
    std::string_view id;
    int price;
    int32_t diamonds;
};

// A new row reaches both the price list and DiamondsOf. The ids must differ, since the first match
// wins there.
constexpr Product kProducts[] = {{"diamonds.60", 6, 60}, {"diamonds.330", 30, 330}, {"diamonds.1200", 98, 1200}};

constexpr const char* kBulletin = R"(<Bulletin>
  <DisplayInterval>50</DisplayInterval><RequestInterval>300</RequestInterval>
  <Note><Order>1</Order><Loop>1</Loop><Type>0</Type><Name>Welcome to the stand-in server.</Name></Note>
</Bulletin>)";

constexpr const char* kTips = R"(<Tips>
  <Version>1</Version>
  <Tip>Stamina grows back by itself.</Tip>
  <Tip>A new day begins at four in the morning.</Tip>
</Tips>)";

// The client never shows the first page.
constexpr const char* kHelp = R"(<Help>
  <Item><title>Help</title><content></content></Item>
  <Item><title>Heroes</title><content>Raise your heroes, and put the best five in your team.</content></Item>
</Help>)";

std::string GameInfo(const std::string& site, uint16_t gamePort) {
    // The client knows an address by its position.
    const std::string_view paths[] = {"", "/prices", "", "/help", "", "/tips", kAccountPath};
    // An empty path still writes an empty GameUrl, without the site, to hold its position. Leaving
    // it out would move "/help" from the fourth place to the third and shift the rest.
    std::string urls;
    for (const std::string_view path : paths)
        urls += fmt::format("  <GameUrl>{}{}</GameUrl>\n", path.empty() ? "" : site, path);
    // The braces are filled in order with the addresses, the port and the site. The addresses end
    // in a line break, so the next element follows their braces directly.
    return fmt::format(R"(<GameInformation>
  <GameId>51</GameId>
{}  <GameServerInfo>
    <GameServerId>1</GameServerId><GameServerName>Stand-in</GameServerName>
    <GameServerIp>127.0.0.1</GameServerIp><Port>{}</Port><GameServerUrl>{}/bulletin</GameServerUrl>
    <Status>1</Status><Order>1</Order><Weight>1</Weight><Enable>1</Enable>
  </GameServerInfo>
</GameInformation>)",
                       urls, gamePort, site);
}

std::string PriceList() {
    std::string items;
    for (const auto& [id, price, diamonds] : kProducts)
        items += fmt::format("  <Item><ProductId>{}</ProductId><Price>{}</Price><Points>{}</Points></Item>\n", id,
                             price, diamonds);
    // The number comes from the table, so it matches the items listed: 3 for the present rows.
    return fmt::format("<Prices>\n  <Num>{}</Num>\n{}</Prices>", std::size(kProducts), items);
}

}  // namespace

std::map<std::string, std::string> Feeds(const std::string& site, uint16_t gamePort) {
    // The keys have to match the paths that GameInfo announces, and "/bulletin" the one in its
    // server entry. kAccountPath is announced there but has no document in this map.
    return {{kGameInfoPath, GameInfo(site, gamePort)},
            {"/prices", PriceList()},
            {"/bulletin", kBulletin},
            {"/tips", kTips},
            {"/help", kHelp}};
}

// The id must match exactly, case included: "diamonds.330" gives 330. No product is worth 0, so
// that value can stand for not found.
int32_t DiamondsOf(std::string_view productId) {
    for (const Product& product : kProducts) {
        if (product.id == productId) return product.diamonds;
    }
    return 0;
}

}  // namespace tavimor::server
