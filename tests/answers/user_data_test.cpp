/*
 * Checks what the client keeps and announces when the user record, its small updates and the
 * server constants arrive. Each test fills a packet or writes its bytes by hand, answers with it,
 * and then reads events, player objects or script results. Several tests answer more than once
 * within one session, because the outcome depends on what came before: a level is compared with
 * the last one, and a reward needs two arrivals.
 */
#include "protocol/user_data.h"

#include "player/buy_times.h"
#include "player/reward_wait.h"
#include "player/session.h"
#include "protocol/constants.h"
#include "support/game/online_test.h"
#include "support/hex.h"

namespace tavimor::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

// The reference points into the packet, so a value set through it is sent with the next answer,
// and values set earlier stay for later answers.
class UserDataAnswers : public OnlineTest {
protected:
    PktSC_AckUserData data = WithResult<PktSC_AckUserData>(0);
    UserInfo& info = data.userInfo;
};

TEST_F(UserDataAnswers, ReachTheScripts) {
    // This id needs more than 32 bits and must reach Lua whole, as 4294967298.
    info.userId = 0x1'0000'0002;
    info.name = "Ann";
    info.level = 12;
    info.exp = 34;
    info.golds = -5;
    info.diamonds = 600;
    info.goldInfo3 = 0xFFFFFFFF;
    info.goldInfo4 = 800;
    info.evaluated = 2;
    info.cardSoul = 7;
    // The first three numbers form the key as a byte, a byte and a 16-bit part: 1, 2, 3 give
    // 0x01020003. A middle part of -1 is sign-extended over the top byte, which gives 0xFFFF0003
    // and hides the leading 1.
    data.limitBuyTimes = {{1, 2, 3, 9}, {1, -1, 3, 4}};
    server.Answer(data);
    EXPECT_THAT(TakeGameEvents(), ElementsAre("GED_USER_DATA_CHANGED_USER_INFO", "GED_REFRESH_ITEM_BAG_NUM",
                                              "GED_REFRESH_EQUIP_BAG_RATIO", "GED_REFRESH_STORE_ITEM"));
    EXPECT_EQ(Player<BuyTimes>().Count(0x01020003), 9);
    EXPECT_EQ(Player<BuyTimes>().Count(0xFFFF0003), 4);

    // A failed answer raises no events and leaves the record as it was, as the reads below show.
    server.Answer(WithResult<PktSC_AckUserData>(1));
    EXPECT_THAT(TakeGameEvents(), IsEmpty());
    ExpectCalls({
        {"Global:GetUserBaseInfo()", "Ann 12 34 4294967298 1 10 2 7 0"},
        {"Global:GetUserGoldInfo()", "600 -5 4294967295 800 0"},
        {"Global:GetEvaluteState()", "2"},
    });
}

TEST_F(UserDataAnswers, RefiningUnlocksOnlyByALevelGainedInPlay) {
    // The first record, at level 20, unlocks nothing, as there is no earlier level to gain on.
    // Dropping to 15 does not either, but 16 after 15 does.
    for (const auto& [level, unlocked] : {std::pair{20, false}, {15, false}, {16, true}}) {
        info.level = level;
        server.Answer(data);
        EXPECT_EQ(Session().newToRefine, unlocked) << level;
    }
}

TEST_F(UserDataAnswers, TheRewardWaitsForTheStatementAndTheRecord) {
    // The statement comes first in this round and last in the next, and the reward follows in
    // both. The third round has the order of the first but brings none.
    Player<RewardWait>().CombatStatementArrived();
    EXPECT_THAT(TakeEvents(), IsEmpty());
    server.Answer(data);
    EXPECT_THAT(TakeEvents(), Contains("GED_COMABT_REWARD"));
    server.Answer(data);
    Session().offLineCombat = true;
    Player<RewardWait>().CombatStatementArrived();
    EXPECT_THAT(TakeEvents(), Contains("GED_COMABT_REWARD"));
    Player<RewardWait>().CombatStatementArrived();
    server.Answer(data);
    EXPECT_THAT(TakeEvents(), Not(Contains("GED_COMABT_REWARD")));
}

TEST_F(UserDataAnswers, SimpleValuesPatchTheRecord) {
    RunChunk("Global:RequestPlayerSimpleValues(3)");
    // This request sends the two halves of the session's identity in the opposite order to the
    // stamina and team requests. A 16-bit count and one byte for each wanted kind follow.
    EXPECT_EQ(server.ExpectBody(203), Hex("88776655 44332211 0100 03"));
    // After the result and a 16-bit count, each entry is a one-byte kind and a 32-bit value: 01
    // with f4010000 is 500 golds.
    server.AnswerBody(204, Hex("00 0400  01 f4010000  09 07000000  03 02000000  04 05000000"));
    // The refused answer would set the golds to 0, but they stay 500.
    server.AnswerBody(204, Hex("ff 0100  01 00000000"));
    EXPECT_THAT(TakeGameEvents(), ElementsAre("GED_USERSIMPLEVALUE_UPDATE(1, 500)", "GED_USERSIMPLEVALUE_UPDATE(9, 7)",
                                              "GED_USERSIMPLEVALUE_UPDATE(3, 2)", "GED_USERSIMPLEVALUE_UPDATE(4, 5)"));
    ExpectCalls({{"Global:GetGoldsAndDiamonds()", "500 2"}, {"Global:GetUserPeeragesInfo()", "5 0 0 false"}});
}

TEST_F(UserDataAnswers, StaminaPricesComeFromTheVipLevel) {
    auto constants = WithResult<PktSC_AckDynamicInfo>(0);
    constants.vipCount = 2;
    constants.vip_tab_info.resize(2);
    // The row index is the VIP level, and the prices apply to successive purchases. With one
    // bought of three, 2 are left and the next costs 20.
    constants.vip_tab_info[1].buyDia = "10|20|40";
    server.Answer(constants);

    // With the prices used up, a negative count or a level past the table, both values are 0.
    const std::tuple<uint32_t, int, const char*> cases[] = {
        {1, 1, "2 20"}, {1, 3, "0 0"}, {1, -1, "0 0"}, {99, 0, "0 0"}};
    for (const auto& [vipLevel, bought, expected] : cases) {
        info.vipLevel = vipLevel;
        data.limitBuyTimes = {{0, 0, 8, bought}};
        server.Answer(data);
        EXPECT_EQ(Call("Global:GetUserBuyStaminaInfo()"), expected);
    }
}

}  // namespace
}  // namespace tavimor::test
