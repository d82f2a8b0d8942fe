/*
 * Runs Lua chunks against the player's script bindings and checks what they leave in the player's
 * records, what they return and which packets they send. A test first fills the record or a table,
 * then lets RunChunk call the setters and reads back through ExpectCalls, which pairs a Lua
 * expression with its results joined by spaces. Setup, chunk and checks work on the same player,
 * so a value stays in force for the calls after it.
 */
#include "player/user_data.h"

#include <fmt/core.h>

#include "core/channel_settings.h"
#include "engine/scene/director.h"
#include "engine/system/files.h"
#include "player/collect_data.h"
#include "protocol/quests.h"
#include "support/game/online_test.h"
#include "support/hex.h"

namespace tavimor::test {
namespace {

using testing::ElementsAre;

using PlayerScripts = OnlineTest;

TEST_F(PlayerScripts, PatchTheRecordWithinItsFieldWidths) {
    UserInfo& info = GetUserInfo();
    info.goldInfo4 = 800;
    info.shareCount6 = 9;
    // 127 is the largest value of a signed byte, so one more play wraps to -128.
    info.questParams.jyPlays = 127;
    info.questParams.commonDungeonId = 1;
    info.questParams.commonNodeId = 2;
    info.questParams.jyDungeonId = 3;
    info.questParams.jyNodeId = 4;
    info.questParams.genFaction = 5;
    info.questParams.genNodeId = -6;
    // Values are cut to the width of their field, not refused: 300 - 256 = 44, 70000 - 65536 =
    // 4464, 257 - 256 = 1 and 263 - 256 = 7. The -1 leaves the 3 from SetUserInfo standing, while
    // the second argument replaces the 4. Share number "2" and the key "other" change nothing.
    RunChunk(R"(
        Global:SetUserInfo(300, 2, 3, 4, 5, 6, 7, 8, 70000)
        Global:SetGoldsAndDiamonds(-1, 500) Global:SetGoldsAndDiamonds(-1, 900)
        Global:SetUserFBShareNum("3", "263") Global:SetUserFBShareNum("2", "1")
        Global:SetEveryDayFbInfo("JY") Global:SetEveryDayFbInfo("common")
        Global:SetUserBaseInfo(11, "cardsoul") Global:SetUserBaseInfo(12, "other")
        Global:SetIsFirstBuyHeroCount(257))");

    // The base info opens with a space because its first result is an empty string. The 9 for
    // share number 4 comes from shareCount6, not from the array. Param 10 in the error is the
    // ninth argument, since the colon call passes Global as the first.
    ExpectCalls({
        {"Global:GetUserBaseInfo()", " 44 2 0 1 10 0 11 0"},
        {"Global:GetUserGoldInfo()", "900 3 0 500 0"},
        {"Global:GetUserStaminaInfo()", "5 6"},
        {"Global:GetUserInfo('war_credit')", "7"},
        {"Global:GetUserInfo('level')", ""},
        {"Global:GetUserStarCount()", "4464"},
        {"Global:GetUserFBShareNum('4'), Global:GetUserFBShareNum('2')", "9 0"},
        {"Global:IsFirstBuyHeroCount()", "1"},
        {"Global:GetEveryDayFbInfo()", "1 2 5 -6 3 4"},
        {"Global.GetUserLeadershipInfo()", ""},
        {"Global:SetUserInfo(1, 2, 3, 4, 5, 6, 7, 8)",
         "ToLua Error 'CGlobalScriptFuntion::SetUserInfo' Param 10 is not Number."},
    });
    EXPECT_THAT(info.shareCounts, ElementsAre(0, 0, 0, 0, 7));
    EXPECT_EQ(info.questParams.jyPlays, -128);
    EXPECT_EQ(info.questParams.commonPlays, 0);
}

TEST_F(PlayerScripts, ReadTheVipTableAgainstTheRecord) {
    SetTable(Table::Vip, {{0, {{1, "perks"}, {2, "one"}, {3, 10}, {6, 3}, {7, "20|40|80"}}},
                          {1, {{1, "more"}, {2, "two"}, {3, 50}, {6, 1}, {7, "20"}}}});
    GetUserInfo().vipProgress = 4;
    GetUserInfo().buyStaminaLeft = 1;
    // Level 1 reads row 0 for its name and row 1 for the next threshold, 50. In row 0, column 6 is
    // 3 and one purchase is left, which gives the third entry of column 7, 80; the list of row 1
    // has no separator and gives 0.
    ExpectCalls({
        {"Global:GetVipSize()", "2 1 one 4 50"},
        {"Global:GetVipBaseInfo(0)", "1 one perks 10 80 4"},
        {"Global:GetVipBaseInfo(1)", "2 two more 50 0 4"},
        {"Global:GetVipBaseInfo(2)", ""},
    });
    // The top level has no next row, so the 50 of its own row is reported. Level 0 has no row and
    // gives nothing.
    GetUserInfo().vipLevel = 2;
    EXPECT_EQ(Call("Global:GetVipSize()"), "2 2 two 4 50");
    GetUserInfo().vipLevel = 0;
    EXPECT_EQ(Call("Global:GetVipSize()"), "");
}

TEST_F(PlayerScripts, FollowTheTutorial) {
    // Columns 7 and 8, 9 and 10, and 13 and 14 are alternatives: at 640 by 1136 the second of each
    // pair is returned.
    SetTableText(
        Table::Newcomer,
        "##id\nINT\tINT\tSTRING\tINT\tINT\tSTRING\tSTRING\tSTRING\tSTRING\tSTRING\tINT\tSTRING\tSTRING\tSTRING\n"
        "4\t1\tb\t0\t0\te\tf\tF\th\tH\t10\tk\tl\tL\n");
    EXPECT_EQ(Call("Global:GetNewComerInfo(4)"), "4 1 b e f h 10 k l");
    engine::Director::shared().setWinSize({640, 1136});
    EXPECT_EQ(Call("Global:GetNewComerInfo(4)"), "4 1 b e F H 10 k L");

    // Both arguments shrink to one byte: -2 is sent as fe, and 258 - 256 = 2 as 02.
    RunChunk("Global:RequestTeach(-2, 258) Global:SetNewcomerFinish()");
    EXPECT_EQ(server.ExpectBody(223), Hex("44332211 88776655 fe 02"));
    server.Expect<PktCS_ReqFinishTeach>();
    EXPECT_EQ(GetUserInfo().newcomerFinished, 1);
}

TEST_F(PlayerScripts, CheckAndProposeNames) {
    std::vector<Record> names;
    // The first part must be drawn from ids 0 to 262; a draw beyond them would show up as "?Bai".
    for (int id = 0; id < 1891; ++id) names.push_back({id, {{1, id < 263 ? "Li" : "?"}, {2, "Bai"}}});
    SetTable(Table::PlayerNames, names);
    // A name needs 1 to 16 characters, not only spaces. The raw string hands \v on to Lua, which
    // turns it into a vertical tab.
    ExpectCalls({
        {"Global:GetRandomUserName()", "LiBai"},
        {"Global:CheckUserName(' a'), Global:CheckUserName(string.rep('a', 16))", "true true"},
        {"Global:CheckUserName(''), Global:CheckUserName('   '), Global:CheckUserName(string.rep('a', 17))",
         "false false false"},
        {R"(Global:CheckUserName('a,b'), Global:CheckUserName("a'"), Global:CheckUserName('a\v'))",
         "false false false"},
    });
}

TEST_F(PlayerScripts, KeepTheSessionsTexts) {
    // A call without a value keeps the old text, so Ann survives. Numbers lose their fraction: 3.9
    // becomes 3 and 0.7 becomes 0.
    RunChunk(R"(
        Global:SetUserAccountInfo("userName", "Ann") Global:SetUserAccountInfo("userName")
        Global:SetUserAccountInfo("vocation", 3.9) Global:SetOnline(0.7))");
    // The split skips empty pieces and returns the first two numbers. The # would raise an error
    // on nil, so a length of 0 also proves that a value came back.
    ExpectCalls({
        {"Global:GetUserAccountInfo('userName'), Global:GetUserAccountInfo('vocation')", "Ann 3"},
        {"Global:GetUserAccountInfo('other')", ""},
        {"Global:IsOnline()", "0"},
        {"Global:GetStringFromSplit('|4||8|9')", "4 8"},
        {"Global:GetStringFromSplit('5')", "0 0"},
        {"#Global:GetTableData_GameConfig(1)", "0"},
    });
}

// Each setter's key reaches the value that the getter of that key reads; other keys reach nothing.
TEST_F(PlayerScripts, KeysReachTheirOwnValues) {
    GetUserInfo().cardCountLimit = 65535;
    GetUserInfo().warCredit = 4000000000;
    // Keys are case-sensitive, so "UserName" leaves Bo in place and "fbId" leaves FbId at -1.
    RunChunk(R"(
        Global:SetUserAccountInfo("uuid", "u-1") Global:SetUserAccountInfo("passWord", "secret")
        Global:SetUserAccountInfo("userName", "Bo") Global:SetUserAccountInfo("UserName", "Cy")
        Global:SetUserAccountInfo("macAddr", "Di")
        Global:SetPlayerInfo(3, "NodeId") Global:SetPlayerInfo(1, "IsLastFbNode")
        Global:SetPlayerInfo(6, "ActivityFbType") Global:SetPlayerInfo(9, "FbCount") Global:SetPlayerInfo(9, "fbId"))");
    ExpectCalls({
        {"Global:GetUserInfo('card_count_limit'), Global:GetUserInfo('war_credit')", "65535 4000000000"},
        {"Global:GetUserInfo('cardCountLimit')", ""},
        {"Global:GetUserAccountInfo('uuid'), Global:GetUserAccountInfo('passWord')", "u-1 secret"},
        {"Global:GetUserAccountInfo('userName'), Global:GetUserAccountInfo('macAddr') ~= 'Di'", "Bo true"},
        {"Global:GetPlayerInfo('NodeId'), Global:GetPlayerInfo('IsLastFbNode')", "3 1"},
        {"Global:GetPlayerInfo('ActivityFbType'), Global:GetPlayerInfo('FbCount'), Global:GetPlayerInfo('FbId')",
         "6 0 -1"},
    });
}

// Only the opening of the game and the first click are kept, once for each day of the month.
TEST_F(PlayerScripts, RecordACollectItemOnceADay) {
    // The day of the month depends on the time zone, so it is pinned to UTC, and tzset makes the C
    // library take it up.
    setenv("TZ", "UTC0", 1);
    tzset();
    Channel().PLATFORM_ID = 7;
    constexpr int32_t kDay = 24 * 3600;
    const auto now = static_cast<int32_t>(kStartTime);
    // The expected kind is the platform times 100 plus 1 or 2, as in 7 * 100 + 1 = 701, or -1 when
    // nothing is kept. Only the day number is compared, so a time 31 days back with the same
    // number blocks the item just as one an hour ago does.
    const std::tuple<const char*, int32_t, int32_t> cases[] = {
        {"COLLECT_DATA_TYPE_OPENGAME", 0, 701},          {"COLLECT_DATA_TYPE_OPENGAME", now - 3600, -1},
        {"COLLECT_DATA_TYPE_OPENGAME", now - kDay, 701}, {"COLLECT_DATA_TYPE_OPENGAME", now - 31 * kDay, -1},
        {"COLLECT_DATA_TYPE_CLICKBEGIN", 0, 702},        {"COLLECT_DATA_TYPE_CLICKBEGIN", now, -1},
        {"COLLECT_DATA_TYPE_REGISTERFINISH", 0, -1},     {"COLLECT_DATA_TYPE_OTHER", 0, -1},
    };
    for (const auto& [name, seen, kept] : cases) {
        CollectData& data = Player<CollectData>();
        // Without the reset, the kind kept in one case would show through in the next.
        data = {};
        data.openGameTime = data.loginSuccessTime = seen;
        RunChunk(fmt::format("Global:AddCollectDataItem('{}')", name));
        EXPECT_EQ(Player<CollectData>().collectKind, kept) << name << " " << seen;
    }
}

TEST_F(PlayerScripts, ReuseOnlyHiddenLabelsOfTheSameFont) {
    engine::Files::shared().setPopupNotify(false);
    // The variables are global because the Call below still needs label and second once this chunk
    // has ended. A hidden label of the same font gets the new text and moves to the new parent.
    RunChunk(R"(
        first, second = Node:create(), Node:create()
        label = Global:GetUserFont(first, "a.fnt", "1")
        assert(Global:GetUserFont(first, "a.fnt", "2") ~= label)
        label:setVisible(false)
        assert(Global:GetUserFont(second, "b.fnt", "3") ~= label)
        assert(Global:GetUserFont(second, "a.fnt", "4") == label))");
    EXPECT_EQ(Call("label:getString(), label:getParent() == second"), "4 true");
}

}  // namespace
}  // namespace tavimor::test
