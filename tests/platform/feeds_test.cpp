/*
 * Serves a small web site and checks that each feed the game reads from it ends in the right
 * events and script values. The fixture first loads a server list whose addresses point back into
 * the same site, and the other feeds find their pages through that list, so it has to be read
 * before them. A test then puts a page at one of those paths, runs a Lua chunk that requests it,
 * lets the transfers finish and compares the events. Several tests repeat this with failed, empty
 * or cut answers and expect the data read earlier to be still there.
 */
#include "core/channel_settings.h"
#include "platform/announcement.h"
#include "platform/bulletin.h"
#include "platform/friend_pictures.h"
#include "platform/price_list.h"
#include "platform/server_info.h"
#include "player/identity.h"
#include "protocol/login.h"
#include "support/engine/java_recorder.h"
#include "support/engine/transfers.h"
#include "support/engine/web_site.h"
#include "support/game/online_test.h"
#include "support/log_capture.h"

namespace tavimor::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// The waiting indicator's two events. Fetches that bring them report them next to their own
// outcome, so exact event lists have to include them.
const std::string kShow = "GED_CONNECT_SHOW(RequestServerAddress)";
const std::string kClose = "GED_CONNECT_CLOSE(RequestServerAddress)";

// A game that has read a server list whose n-th address is the site's page /n.
class Feeds : public OnlineTest {
protected:
    Feeds() {
        std::string urls;
        // The position of an address decides which feed uses it: the price list is read from /1,
        // help from /3, tips from /5 and the update from /15. Adding or dropping one in front
        // shifts all that follow.
        for (int n = 0; n < 22; ++n) urls += "<GameUrl>" + site.Url("/" + std::to_string(n)) + "</GameUrl>";
        // The space in the GameId shows up later as %20 in the update address. Both servers carry
        // the id 7, and the second has almost no fields, so lookups by id meet a duplicate and
        // lookups by index meet defaults.
        const std::string list =
            "<r><GameId>5 1</GameId>" + urls + "<GameServerInfo><GameServerId>7</GameServerId>" +
            "<GameServerName>公&amp;告</GameServerName><GameServerIp>ip</GameServerIp><Port>80</Port>" +
            "<Status>2</Status><Order>3</Order><Weight>4</Weight><Enable>1</Enable><GameServerUrl>" +
            site.Url("/bulletin") + "</GameServerUrl></GameServerInfo>" +
            "<GameServerInfo><GameServerId>7</GameServerId><Port/></GameServerInfo></r>";
        // The address already has a query, so the game's own parameters have to be joined with &
        // and not with a second question mark.
        Channel().kPLATFORM_SERVER_ADDRESS = site.Put("/list", {list}) + "?gameid=51";
        Channel().TARGET_BUSINESS_PLATFORM = 12;
        // Unless it is escaped as %26, this ampersand would split the value into two parameters.
        Channel().TARGET_BUSINESS_SUB_PLATFORM = "a&b";
        // Server 7 is saved as the last one used; the update address carries it as serverid.
        // Events and requests are taken here so that each test starts with empty queues and can
        // compare exact lists.
        startEvents = Fetch("Global:RequestPlatformServerInfo(true) Global:SaveEverLoginedServerID(7)");
        startRequests = site.TakeRequests();
    }

    // Runs the script, completes the transfers it started and returns the events raised since they
    // were last taken. An empty script only completes what is already under way.
    std::vector<std::string> Fetch(const std::string& script) {
        RunChunk(script);
        FinishTransfers();
        return TakeGameEvents();
    }

    // None of these may replace a feed's data. The document is a good one.
    static std::vector<WebPage> BadAnswers(const std::string& document) {
        // A good body with status 500, an empty body, and a body without its last two characters,
        // which turns a closing </r> into </ and leaves the root open. The document needs at least
        // two characters, as size() - 2 would otherwise wrap around and keep it whole.
        return {{document, 500}, {""}, {document.substr(0, document.size() - 2)}};
    }

    WebSite site;
    std::vector<std::string> startEvents;
    std::vector<std::string> startRequests;
};

TEST_F(Feeds, TheServerListGivesServersAndAddresses) {
    EXPECT_THAT(startRequests, ElementsAre("GET /list?gameid=51&version=2.1.7&channelid=12&childchannelid=a%26b"));
    EXPECT_THAT(startEvents, ElementsAre(kShow, "GED_REQUEST_SERVERADDRESS_SUCCEED_GAMESTART", kClose));
    // The feed is UTF-8, but scripts get the name in GBK bytes with &amp; decoded. In the second
    // server the missing order and weight and the empty port read as -1, while an index past the
    // end gives zeros with status 4. Id 7 finds the first of the two servers, and an unknown id
    // gives -1.
    ExpectCalls({
        {"Global:GetGameServerInfoByIndex(0)", "7 \xB9\xAB&\xB8\xE6 ip 80 2 3 4 true"},
        {"Global:GetGameServerInfoByIndex(1)", "7   -1 0 -1 -1 false"},
        {"Global:GetGameServerInfoByIndex(2)", "0   0 4 0 0 false"},
        {"Global:GetServerIndexByID(7), Global:GetServerIndexByID(8), Global:GetEverLoginedServerID()", "0 -1 7"},
        {"Global:GetGameUrlByKey('other')", ""},
    });
    // The name follows the login server id: 8 is not in the list and gives an empty name, 7 gives
    // that of the first match.
    ServerList().setLoginServerID(8);
    EXPECT_EQ(ServerList().GetPlayerServerName(), "");
    ServerList().setLoginServerID(7);
    EXPECT_EQ(ServerList().GetPlayerServerName(), "\xB9\xAB&\xB8\xE6");

    // A second list replaces the servers, so the count falls from 2 to 1, but the addresses
    // already held win over "new".
    site.Put("/list", {"<r><GameUrl>new</GameUrl><GameServerInfo/></r>"});
    EXPECT_THAT(Fetch("Global:RequestPlatformServerInfo(false)"), Contains("GED_REQUEST_SERVERADDRESS_SUCCEED"));
    EXPECT_EQ(Call("Global:GetGameServerNum()"), "1");
    EXPECT_EQ(Call("Global:GetGameUrlByKey('Announcement')"), site.Url("/0"));
    EXPECT_EQ(Call("Global:GetGameUrlByKey('UpdateResServer')"), site.Url("/19"));

    // Only after this call are addresses taken from a list again. That list has a single address,
    // so the second key, ExchangeRateList, stays empty.
    ServerList().ClearGameServerInfo();
    EXPECT_EQ(Call("Global:GetGameServerNum(), Global:GetGameUrlByKey('Announcement')"), "0 ");
    Fetch("Global:RequestPlatformServerInfo(false)");
    EXPECT_EQ(Call("Global:GetGameUrlByKey('Announcement'), Global:GetGameUrlByKey('ExchangeRateList')"), "new ");
}

TEST_F(Feeds, ABadServerListIsTriedSixTimesAndChangesNothing) {
    // The good document holds one server, so a count of 1 at the end would show that a bad answer
    // had been taken.
    for (const WebPage& page : BadAnswers("<r><GameServerInfo/></r>")) {
        site.Put("/list", page);
        EXPECT_EQ(Fetch("Global:RequestPlatformServerInfo(true)").back(), "GED_REQUEST_SERVERADDRESS_FAILED");
        // Taking the requests in each round makes the six tries count for that page alone.
        EXPECT_EQ(site.TakeRequests().size(), 6u);
    }
    // This page is well formed and comes with a good status, yet it holds no server list, so the
    // two servers from the fixture must stay.
    site.Put("/list", {"<html>Please sign in to this network</html>"});
    EXPECT_EQ(Fetch("Global:RequestPlatformServerInfo(false)").back(), kClose);
    EXPECT_EQ(Call("Global:GetGameServerNum()"), "2");
}

TEST_F(Feeds, ARefusedVersionOffersTheUpdate) {
    JavaRecorder java;
    java.results["getMacAddress"] = std::string("a:b");
    // An answer with its default values counts as a refusal.
    server.Answer(PktSC_AckCheckVersion());
    // The values are escaped one by one: "5 1" becomes 5%201 and a:b becomes a%3Ab.
    EXPECT_THAT(java.TakeCalls(), Contains("updateAPK(" + site.Url("/15") + "?gameid=5%201&serverid=7&mac=a%3Ab)"));
}

// Only order, name and loop flag vary, so a note can be recognized by its name: CardNote(4, 1)
// reads back as "2 n4 3 4 5".
std::string CardNote(int order, int loop) {
    const std::string n = std::to_string(order);
    return "<Note><Order>" + n + "</Order><Loop>" + std::to_string(loop) + "</Loop><Name>n" + n +
           "</Name><Type>2</Type><RankID>3</RankID><PreCardID>4</PreCardID><CardID>5</CardID></Note>";
}

TEST_F(Feeds, BulletinNotesAreHandedOutOnce) {
    // Notes 2 and 4 loop, notes 1 and 3 do not.
    const std::string notes = CardNote(1, 0) + CardNote(2, 1) + CardNote(3, 0) + CardNote(4, 1);
    site.Put("/bulletin", {"<r><DisplayInterval>9</DisplayInterval>" + notes + "</r>"});
    EXPECT_THAT(Fetch("Global:RequestBulletin()"), ElementsAre("GED_BULLETIN_REFRESHED"));
    EXPECT_EQ(CZVBulletin::sharedBulletin()->notesNumInLoop(), 2);
    for (const WebPage& page : BadAnswers("<r>" + CardNote(9, 0) + "</r>")) {
        site.Put("/bulletin", page);
        EXPECT_THAT(Fetch("Global:RequestBulletin()"), IsEmpty());
    }
    // The 9 comes from the document, while 300 stands in for an interval it does not give. Index 5
    // lies past the four notes and still reaches n4, a looping note; index 3 then gives nothing.
    ExpectCalls({
        {"Global:GetBulletinIntervals()", "9 300"},
        {"Global:GetBulletinNoteAtIndex(5)", "2 n4 3 4 5"},
        {"Global:GetBulletinNoteAtIndex(3)", ""},
        {"Global:AllNotesHasDisplayed()", "false"},
        {"Global:ClearBulletinNotes()", ""},
        {"Global:GetBulletinNoteAtIndex(4)", ""},
    });
    EXPECT_EQ(CZVBulletin::sharedBulletin()->notesNumInLoop(), 0);

    // Notes 1 to 4 arrive again with a new note 5. Clearing did not forget their orders, so only
    // the new one counts.
    site.Put("/bulletin", {"<r>" + notes + CardNote(5, 0) + "</r>"});
    Fetch("Global:RequestBulletin()");
    EXPECT_EQ(Call("Global:GetBulletinNotesNum(), Global:IsSysNoticeOccured()"), "1 false");
    // The system note, of type 0, displaces note 5 and keeps out its neighbours 6 and 7, which
    // leaves a count of 1. The fields it lacks read as -1.
    site.Put("/bulletin",
             {"<r>" + CardNote(6, 0) + "<Note><Type>0</Type><Name>system</Name></Note>" + CardNote(7, 0) + "</r>"});
    Fetch("Global:RequestBulletin()");
    EXPECT_EQ(Call("Global:GetBulletinNotesNum(), Global:IsSysNoticeOccured(), Global:GetBulletinNoteAtIndex(0)"),
              "1 true 0 system -1 -1 -1");
}

TEST_F(Feeds, ResettingTheBulletinOrderBringsShownNotesBack) {
    CZVBulletin& bulletin = *CZVBulletin::sharedBulletin();
    site.Put("/bulletin", {"<r>" + CardNote(1, 0) + CardNote(2, 0) + "</r>"});
    Fetch("Global:RequestBulletin()");
    // Clearing drops the notes but not the memory of their orders, so the same document adds
    // nothing until ResetBulletinOrder is called.
    bulletin.ClearBulletinNotes();
    Fetch("Global:RequestBulletin()");
    EXPECT_EQ(bulletin.GetBulletinNotesNum(), 0);

    bulletin.ResetBulletinOrder();
    Fetch("Global:RequestBulletin()");
    EXPECT_EQ(bulletin.GetBulletinNotesNum(), 2);
}

TEST_F(Feeds, ThePriceListSurvivesBadAnswers) {
    // Num claims three products but only two items follow, one of them empty. GetProductKinds
    // reports the claimed number.
    site.Put("/1", {"<r><Num>3</Num><Item><Price>6.5</Price><Points>60</Points></Item><Item/></r>"});
    // Called with a dot here and with a colon below; the function must work with and without a
    // self argument.
    EXPECT_THAT(Fetch("Global_platform.RequestExchangeRateList()"), ElementsAre("GED_PRODUCTLIST_REFRESHED"));
    for (const WebPage& page : BadAnswers("<r><Num>1</Num><Item/></r>")) {
        site.Put("/1", page);
        EXPECT_THAT(Fetch("Global_platform:RequestExchangeRateList()"), IsEmpty());
    }
    // Points come before the price, which has two decimals. The empty item gives -1 points, an
    // index without an item gives 0.
    ExpectCalls({
        {"Global_platform:GetProductKinds()", "3"},
        {"Global_platform:GetTableData_Store(0, 'a')", "60 6.50"},
        {"Global_platform:GetTableData_Store(1, 'a')", "-1 0.00"},
        {"Global_platform:GetTableData_Store(2, 'a')", "0 0.00"},
    });
}

TEST_F(Feeds, TheOlderPriceListReaderEndsAProductWithItsPriceName) {
    CExchangeList& list = *CExchangeList::sharedList();
    // PriceName completes a product, even when it is empty. The third item has none and is
    // dropped, which leaves two of three.
    const std::string items =
        "<r><Num>3</Num><Item><RateId>4</RateId><ProductId>p1</ProductId><Price>6.5</Price><Points>60</Points>"
        "<AddTime>t</AddTime><Gift>礼</Gift><PriceName>元</PriceName></Item>"
        "<Item><Price>1</Price><PriceName/></Item><Item><ProductId>p3</ProductId></Item></r>";
    site.Put("/1", {items});
    list.RequestExchangeList();
    FinishTransfers();
    for (const WebPage& page : BadAnswers("<r><Item><PriceName>x</PriceName></Item></r>")) {
        site.Put("/1", page);
        list.RequestExchangeList();
        FinishTransfers();
    }
    // No product is completed here, so the document is refused.
    EXPECT_FALSE(list.InitExchangeListWithData("<r><Item><ProductId>p</ProductId></Item></r>"));

    // The file keeps the document as it was received, in UTF-8, while the items hold GBK text.
    EXPECT_EQ(home.Read("ExchangeList.xml"), items);
    // The pointers below are null for an index out of range, so the test must stop here if the
    // count is wrong.
    ASSERT_EQ(list.GetItemCount(), 2);
    const EXCHANGE_ITEM& first = *list.GetItemByIndex(0);
    EXPECT_EQ(std::tie(first.rateId, first.price, first.points), std::tuple(4.0, 6.5, 60.0));
    EXPECT_EQ(std::tie(first.productId, first.addTime, first.gift, first.priceName),
              std::tuple("p1", "t", "\xC0\xF1", "\xD4\xAA"));
    // The missing ProductId has to be empty and not the "p1" left over from the product before.
    const EXCHANGE_ITEM& second = *list.GetItemByIndex(1);
    EXPECT_EQ(std::tie(second.productId, second.price, second.priceName), std::tuple("", 1.0, ""));
    EXPECT_EQ(list.GetItemByIndex(2), nullptr);
    EXPECT_EQ(list.GetItemByIndex(-1), nullptr);
}

TEST_F(Feeds, TipsAreCachedAndOnlyReplacedByBetterOnes) {
    const std::string tips = "<r><Version>1 b</Version><Tip>one</Tip><Tip/><Tip>two</Tip></r>";
    // A cached file that cannot be read counts as version 0 in the request.
    home.Write("tips.xml", "useless");
    site.Put("/5", {tips});
    Fetch("Global:InitOfficialTips()");
    EXPECT_THAT(site.TakeRequests(), ElementsAre("GET /5?version=0"));

    std::vector<WebPage> useless = BadAnswers("<r><Version>2</Version><Tip>other</Tip></r>");
    // This one has a good status and is well formed, but it names no version.
    useless.push_back({"<r><Tip>too short</Tip></r>"});
    for (const WebPage& page : useless) {
        site.Put("/5", page);
        Fetch("Global:InitOfficialTips()");
        // Still asking with version "1 b" shows that the answer before was not taken.
        EXPECT_THAT(site.TakeRequests(), ElementsAre("GET /5?version=1%20b"));
    }
    EXPECT_EQ(home.Read("tips.xml"), tips);
    // An index past the end still gives a tip, while -1 gives an empty string, whose length is 0.
    EXPECT_EQ(Call("Global:GetTipByIndex(7), #Global:GetTipByIndex(-1)"), "two 0");
}

TEST_F(Feeds, HelpPagesAreReplacedAndCountFromOne) {
    const std::string help = "<r><Item><title>a</title></Item><Item><title>b</title><content>c</content></Item></r>";
    site.Put("/3", {help});
    Fetch("Global:RequestHelpInfo()");
    // Reading the same page twice must leave two items and not four.
    EXPECT_THAT(Fetch("Global:RequestHelpInfo()"), ElementsAre(kClose, "GED_REQUEST_HELPINFO_SUCCEED"));
    site.Put("/3", {help, 500});
    EXPECT_THAT(Fetch("Global:RequestHelpInfo()"), ElementsAre(kClose));
    // Index 1 gives the second item, and index 0 gives two empty strings.
    ExpectCalls(
        {{"Global:GetHelpInfoNum(), Global:GetHelpInfoAtIndex(1)", "2 b c"}, {"Global:GetHelpInfoAtIndex(0)", " "}});
}

TEST_F(Feeds, AnAnnouncementKeepsItsFirstTitle) {
    // The text goes straight to the parser, without a transfer. Of the two titles the first one
    // stays.
    CZVAnnouncement::sharedAnnouncement()->initAnnouncementInfoWithData(
        "<r><AddDateTime>noon</AddDateTime><AnnounceMentTitle>a</AnnounceMentTitle><AnnounceMentTitle>b"
        "</AnnounceMentTitle><AnnounceMentContent>eleven byte</AnnounceMentContent></r>");
    EXPECT_EQ(Call("Global:GetContentAtIndex(0), Global:GetAnnoucementInfo()"), "a noon 1");
    RunChunk("Global:ShowAnnouncementAtMessageBox()");
    EXPECT_THAT(TakeBoxes(), ElementsAre(": eleven byte"));
}

TEST_F(Feeds, TheAccountServiceAlwaysReportsAnOutcome) {
    const LogCapture log;
    // The name has a space and the password a slash and a question mark, each of which would
    // change the path if sent as it is.
    const std::string login = "Global:RequestAccountData('a b', 'se/cret?', '" + site.Url("/account") + "')";
    // A refusal passes on the service's own number and a failed transfer its status, while any
    // answer that cannot be used gives -2. The good case comes first, with a user id too large for
    // 32 bits.
    const std::pair<WebPage, const char*> cases[] = {
        {{R"({"result":1,"userid":5000000000,"username":"ann","authticket":"secret"})"}, "SCCEED"},
        {{R"({"result":3})"}, "FAILED(3)"},
        {{R"({"result":1,"userid":"x"})"}, "FAILED(-2)"},
        {{R"({"result":[]})"}, "FAILED(-2)"},
        {{"<html>"}, "FAILED(-2)"},
        {{""}, "FAILED(-2)"},
        {{"", 503}, "FAILED(503)"},
    };
    for (const auto& [page, outcome] : cases) {
        // The site is given the decoded path, while the request it records is still escaped.
        site.Put("/account/a b/se/cret?/" + GetDefaultAccount(), page);
        EXPECT_THAT(Fetch(login), ElementsAre(std::string("GED_ZV_GET_ACCOUNT_") + outcome));
    }
    EXPECT_EQ(site.TakeRequests().at(0), "GET /account/a%20b/se%2Fcret%3F/" + GetDefaultAccount());
    EXPECT_THAT(Fetch("Global:RequestAccountData('a', nil, 'u')"), ElementsAre("GED_ZV_GET_ACCOUNT_FAILED(-1)"));
    // The account from the first case outlives all the failures after it.
    EXPECT_EQ(Call("Global:IsAccountValid(), (Global:GetAccountData())"), "true ann");
    // "cret" is part of the password, of its escaped form and of the ticket, so one search covers
    // all three.
    EXPECT_THAT(log.Text(), Not(HasSubstr("cret")));
}

TEST_F(Feeds, APictureCannotTakeAnotherFilesPlace) {
    // The picture is stored under the last part of its address. Refused are another extension, a
    // step up with "..", an escaped slash, an extension that appears only in the query, another
    // scheme and an empty address.
    for (const std::string& url : {site.Url("/data.dat"), site.Url("/a.png/.."), site.Url("/..%2Fa.png"),
                                   site.Url("/settings.json?a.png"), std::string("file:///a.png"), std::string()})
        EXPECT_EQ(RequestHttpImage(url), "") << url;
    // The name is given out at once, but a body of 5 << 20 = 5,242,880 bytes is neither announced
    // nor stored.
    EXPECT_EQ(RequestHttpImage(site.Put("/huge.png", {std::string(5 << 20, 'x')})), "huge.png");
    EXPECT_EQ(RequestHttpImage(site.Put("/p/12_q.JPG", {"pixels"}) + "?size=50"), "12_q.JPG");
    EXPECT_THAT(Fetch(""), ElementsAre("GED_FACEBOOK_DOWNLOAD_FRIEND_PIC_SUCCESS(12_q.JPG)"));
    // The file of the huge picture reads as empty, so only the small one adds to the joined text.
    EXPECT_EQ(home.Read("12_q.JPG") + home.Read("huge.png"), "pixels");
}

}  // namespace
}  // namespace tavimor::test
