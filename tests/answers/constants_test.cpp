/*
 * Sends the server's tunable constants to the client and reads them back through the script
 * getters. The fixture holds a successful answer with default values; a test fills the fields it
 * needs and sends it. The getters return values in an order and with a signedness of their own, so
 * the expected texts differ from the order in which the fields are set.
 */
#include "protocol/constants.h"

#include "support/game/online_test.h"

namespace tavimor::test {
namespace {

class ConstantAnswers : public OnlineTest {
protected:
    PktSC_AckDynamicInfo constants = WithResult<PktSC_AckDynamicInfo>(0);
};

TEST_F(ConstantAnswers, ReachTheScriptsInTheirOrder) {
    // Before an answer arrives the getter returns zeros rather than nothing.
    EXPECT_EQ(Call("Global:GetShopInviteConstData(3)"), "0 0 0 0 0 0");
    // The fourth value, 4, is expected at the end of the shop data, after 65535.
    constants.buyHero = {1, 2, 3, 4, 5, 6, 7, 8, 9, 65535};
    // The same byte 0xFE comes back as -2 from the first field and as 254 from the last, which is
    // also returned before the fifth.
    constants.shopInviteHero[3] = {0xFE, 2, 3, 4, 5, 0xFE};
    constants.expandBag.cardBag = {-5, 300};
    constants.specialDungeonOpenLevel = 11;
    constants.hiddenDungeonOpenLevel = 12;
    constants.wishPrice = 13;
    constants.friendShip1 = 14;
    constants.friendShip2 = 15;
    constants.plunderData2 = 200;
    constants.chip_protect.assign(10, {1, 2, -3});
    constants.initiative_skill.assign(50, -2);
    constants.mob_boss_info = {{-1, 2, "1:20:30", 3600, 4, 5, 0xFFFFFFFF, 7, "block"}};
    server.Answer(constants);
    // The refused answer must neither clear the constants nor raise a second event.
    server.Answer(WithResult<PktSC_AckDynamicInfo>(-1));

    EXPECT_THAT(TakeGameEvents(), testing::ElementsAre("GED_BUY_SUCCEDED"));
    // Keys are matched exactly as spelled in the getter: 'whisPrice' gives 13 and 'wishPrice'
    // gives nothing. Numeric keys outside a getter's range also give nothing, down to the smallest
    // integer.
    ExpectCalls({
        {"Global:GetShopRelatedConstData()", "1 2 3 5 6 7 8 9 65535 4"},
        {"Global:GetShopInviteConstData(3)", "-2 2 3 4 254 5"},
        {"Global:GetShopConstData()", "-5 300"},
        {"Global:GetFunctionModuleRelatedConstData('Hidden_dungeon')", "12"},
        {"Global:GetFunctionModuleRelatedConstData('Special_dungeon')", "11"},
        {"Global:GetHeroRelatedConstData('whisPrice')", "13"},
        {"Global:GetHeroRelatedConstData('wishPrice')", ""},
        {"Global:GetFriendshipRelatedConstData()", "14 15"},
        {"Global:GetPlunderRelatedConstData()", "0 200"},
        {"Global:GetChipRelatedConstData(3)", "1 2 -3"},
        {"Global:GetChipRelatedConstData(4)", ""},
        {"Global:GetSkillLevelRelatedConstData(56)", "-2"},
        {"Global:GetSkillLevelRelatedConstData(6)", ""},
        {"Global:GetSkillLevelRelatedConstData(-2147483648)", ""},
        {"Global:GetCarsadeRelatedConstData(0)", "-1 2 1:20:30 3600 4 5 -1 7 block"},
        {"Global:GetResetTimeRelatedConstData(19)", "0 0"},
    });
}

TEST_F(ConstantAnswers, ALaterAnswerOverwritesOnlyTheRowsItCounts) {
    constants.vipCount = 3;
    constants.vip_tab_info.assign(3, {1, 2, "10|20", 3, 4, 5});
    server.Answer(constants);
    // The count decides how much is overwritten, not the number of rows filled in. With a count of
    // 2 and one row given, row 0 is replaced, row 1 becomes blank and row 2 keeps its old values.
    constants.vipCount = 2;
    constants.vip_tab_info = {{6, 7, "9", 8, 9, 10}};
    server.Answer(constants);
    ExpectCalls({
        {"Global:GetVipRelatedConstData(0)", "6 7 9 8 9 10"},
        {"Global:GetVipRelatedConstData(1)", "0 0  0 0 0"},
        {"Global:GetVipRelatedConstData(2)", "1 2 10|20 3 4 5"},
        {"Global:GetVipRelatedConstData(20)", ""},
    });
}

}  // namespace
}  // namespace tavimor::test
