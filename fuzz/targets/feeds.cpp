/*
 * Gives the input to the readers of server and platform documents. Some are reached by a script
 * that fetches the document from a test web site, the others by a direct call. The constructor
 * points the client at that site and loads a valid server list, which the fetches depend on. As
 * one process takes all inputs, each run puts back the channel settings or the server list that
 * its input may have replaced.
 */
#include "server/feeds.h"

#include <fmt/core.h>

#include "base/deployment.h"
#include "core/channel_settings.h"
#include "game_target.h"
#include "platform/announcement.h"
#include "platform/java_reports.h"
#include "platform/server_info.h"
#include "support/engine/transfers.h"
#include "support/engine/web_site.h"

namespace tavimor::fuzz {
namespace {

// Documents that are fetched: the script that asks for one, and the getters that read it.
constexpr std::pair<const char*, const char*> kFetched[] = {
    {"Global:RequestBulletin()", "Bulletin Notes"},
    {"Global_platform:RequestExchangeRateList()", "Product Store"},
    {"Global:InitOfficialTips()", "TipBy"},
    {"Global:RequestHelpInfo()", "HelpInfo"},
    {"Global:RequestPlatformServerInfo(true)", "GameServer ServerIndex"},
    {"Global:RequestAccountData('a', 'b', site)", "Account"},
};

// Documents that are handed over.
constexpr void (*kHanded[])(std::string_view) = {
    [](std::string_view xml) { CZVAnnouncement::sharedAnnouncement()->initAnnouncementInfoWithData(xml); },
    [](std::string_view json) { SetPlatformInfo(json); },
    [](std::string_view json) { TakePlatformLogin(json); },
    [](std::string_view json) {
        // Required by the call but not looked at, since a refused document is as good an outcome
        // as an accepted one.
        std::string error;
        Deployment::FromJson(json, error);
    },
};

// These go to every reader, not just the one they resemble. They include a user id above 32 bits,
// and a channel id given as a string under one spelling and as a number under another.
constexpr const char* kOtherSeeds[] = {
    ("<r><Note><Order>1</Order><Loop>1</Loop><Name>n</Name><Type>2</Type><RankID>3</RankID><PreCardID>4</PreCardID>"
     "<CardID>5</CardID></Note><Note><Type>0</Type><Name>system</Name></Note></r>"),
    "<r><AddDateTime>noon</AddDateTime><AnnounceMentTitle>a</AnnounceMentTitle></r>",
    R"({"result":1,"userid":5000000000,"username":"ann","authticket":"t"})",
    R"({"MainChannelId":"12","SubChannelId":"a","ApkType":"1","mainChannelId":12})",
    R"({"userId":"1","userName":"a","nickName":"b","session":"c","authorizationCode":"d","accessToken":"e"})",
};

// The first byte picks who gets the rest. All the addresses in the server list lead to one page.
class Feeds : public GameTarget {
public:
    Feeds() {
        std::string urls;
        for (int n = 0; n < 20; ++n) urls += "<GameUrl>" + site_.Url("/page") + "</GameUrl>";
        const std::string list = fmt::format(
            "<r>{}<GameServerInfo><GameServerId>7</GameServerId><GameServerUrl>{}"
            "</GameServerUrl></GameServerInfo></r>",
            urls, site_.Url("/page"));
        // The question mark turns whatever is appended to the address into a query, so the request
        // still arrives at /page. The address has to be set before the script below asks for the
        // list.
        Channel().kPLATFORM_SERVER_ADDRESS = site_.Url("/page?");
        Fetch(list, "Global:RequestPlatformServerInfo(true)");
        // Server 7 is the one in the list just fetched. The global `site` is what the account
        // script in kFetched passes on, so it must be set before the first run.
        test::RunChunk("Global:SaveEverLoginedServerID(7) site = '" + site_.Url("/page?") + "'");
    }

private:
    // Six fetched documents take choices 0 to 5, and four handed ones take 6 to 9. A byte of 17
    // gives 17 % 10 = 7, which is entry 1 of kHanded.
    static constexpr size_t kChoices = std::size(kFetched) + std::size(kHanded);

    std::vector<Bytes> Seeds() override {
        std::vector<std::string> documents(std::begin(kOtherSeeds), std::end(kOtherSeeds));
        for (const auto& feed : server::Feeds("site", 1)) documents.push_back(feed.second);
        std::vector<Bytes> seeds;
        // Pairs each choice with each document, so a reader also starts from documents meant for
        // the others.
        for (size_t choice = 0; choice < kChoices; ++choice)
            for (const std::string& document : documents) seeds.push_back(WithChoice(choice, AsBytes(document)));
        return seeds;
    }

    void Run(ByteView input) override {
        const size_t choice = TakeChoice(input, kChoices);
        if (choice >= std::size(kFetched)) {
            // A copy, not a reference, as the handler may change the settings that the next fetch
            // needs.
            const ChannelSettings channel = Channel();
            kHanded[choice - std::size(kFetched)](AsText(input));
            Channel() = channel;
        } else {
            // The input's own addresses must never be visited.
            const CZVPlatformServerInfo servers = ServerList();
            Fetch(std::string(AsText(input)), kFetched[choice].first);
            CallGettersNamed(kFetched[choice].second);
            // Restored after the getters, which are to see the input's list. Without this, an
            // input for choice 4 would leave its own server list to later fetches.
            ServerList() = servers;
        }
        Finish();
    }

    void Fetch(std::string document, const char* script) {
        // The page has to be in place before the script asks for it, and the transfers have to
        // finish before the caller reads the result. The recorded requests are taken and
        // discarded.
        site_.Put("/page", {std::move(document)});
        test::RunChunk(script);
        test::FinishTransfers();
        site_.TakeRequests();
    }

    test::WebSite site_;
};

const bool kRegistered = Register<Feeds>("feeds");

}  // namespace
}  // namespace tavimor::fuzz
