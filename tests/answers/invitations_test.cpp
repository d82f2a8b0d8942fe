/*
 * Drives the invitation calls from both ends: Lua chunks or direct calls go in on one side,
 * scripted server answers on the other, and the tests read back request bytes, game events and the
 * values Lua then sees. Table rows are set before the calls that look them up. Events are taken
 * after the answers that raise them, so that they don't leak into a later check.
 */
#include "player/invitations.h"

#include "core/tables/cards.h"
#include "core/tables/invite_tasks.h"
#include "core/tables/quests.h"
#include "player/cards.h"
#include "player/social_network.h"
#include "support/game/online_test.h"
#include "support/hex.h"

namespace tavimor::test {
namespace {

using testing::ElementsAre;

using InvitationAnswers = OnlineTest;

TEST_F(InvitationAnswers, NamingTheInviterWinsACard) {
    SetTable(Table::Cards, {{7, {{kCards["name"], "Fox"}, {3, "head"}, {5, "body"}, {kCards["quality"], 4}}}});
    SetTable(Table::Quests, {{155, {{kQuests["rewardCards"], "7|8"}}}});
    EXPECT_EQ(Call("Global:GetInviteFriendPrizeImage()"), "155 head body 4");

    // The typed id travels as a 64-bit little-endian number behind two session words: 258 is
    // 0x0102, hence 02 01 and six zero bytes.
    RunChunk("Global:RequestInviteFriendPrize('258')");
    EXPECT_EQ(server.ExpectBody(73), Hex("88776655 44332211 0201000000000000"));
    // All four answers carry the same card, {5, 9} of row 7 with time 0x2a = 42. Only the last
    // result, 00, may add it, so the card count below is 1 and not 4.
    for (const std::string result : {"04", "06", "07", "00"})
        server.AnswerBody(74, Hex(result + "0500000009000000 07000000 2a000000"));
    EXPECT_THAT(TakeGameEvents(), ElementsAre("GED_SHOW_CARDFULL", "GED_SHOW_PROMPT(IDInPutFalse)", "GED_SHOW_MENU",
                                              "GED_UPDATE_INVITE_FRIEND_SUCCESS(Fox)"));
    ASSERT_EQ(Player<Cards>().GetCardNum(), 1);
    const sCardData* card = FindCard({5, 9});
    ASSERT_NE(card, nullptr);
    // Quality 4 comes from the card's table row and 42 from the answer. Level and breakPoint
    // appear in neither and start at 1.
    EXPECT_EQ(std::tuple(card->level, card->quality, card->breakPoint, card->getTime), std::tuple(1, 4, 1, 42u));
}

TEST_F(InvitationAnswers, TheCountsDecideWhetherAPrizeIsDue) {
    // Without task rows the second call returns no value at all, so the joined result is a lone 0.
    // A single row turns that into false.
    EXPECT_EQ(Call("Global:GetInviteTaskNum(), Global:GetIsAnyInvitePrizeObtainable()"), "0");
    SetTable(Table::InviteTasks, {{1, {{kInviteTasks["inviteType"], 15}, {kInviteTasks["friendsNeeded"], 3}}}});
    EXPECT_EQ(Call("Global:GetIsAnyInvitePrizeObtainable()"), "false");

    auto answer = WithResult<PktSC_AckInviteFriendInfo>(0);
    answer.invite_counts.front() = 2;
    // Reaching friendsNeeded exactly is enough: the row asks for 3 and this count is 3. Type 16
    // has no count and gives 0.
    answer.invite_counts.back() = 3;
    answer.invite_prize.ids[0] = 1;
    answer.total_invite_num = 5;
    server.Answer(answer);
    EXPECT_THAT(TakeGameEvents(), ElementsAre("GED_SHOW_INVITESUBVIEW(0)"));
    ExpectCalls({
        {"Global:GetInviteFriendNum(), Global:GetInvitFriendNumWithInviteType(16)", "2 0"},
        {"Global:GetTotalInviteFriNum(), Global:GetIsAnyInvitePrizeObtainable()", "5 true"},
        {"Global:GetInviteFriendInfo()", "-1 0 0"},
    });
}

TEST_F(InvitationAnswers, APrizeIsMarkedDrawnByItsIdOrByTheBitSet) {
    SetTable(Table::InviteTasks, {{0, {}}, {7, {}}, {8, {}}});
    // The tenth result of the task info is the draw state: 2 once drawn, 1 before.
    const auto states = [] {
        return Call(
            "select(10, Global:GetInviteTaskInfo(0)), select(10, Global:GetInviteTaskInfo(7)), "
            "select(10, Global:GetInviteTaskInfo(8))");
    };
    Invitations& programme = Player<Invitations>();
    // Ids run from 0 to 255; the neighbours on both sides must be ignored, not written.
    for (const int32_t unknown : {-1, 256}) programme.SetInvitePrizeStatusCompleteWithID(unknown);
    programme.SetInvitePrizeStatusCompleteWithID(7);
    EXPECT_EQ(states(), "1 2 1");

    InvitePrizeStatus status;
    status.bits[0] = 0x81;
    // Id n is bit n % 8 of byte n / 8. 0x81 in byte 0 marks ids 0 and 7, and 0x80 in byte 31 marks
    // 31 * 8 + 7 = 255. Id 256 has no bit and gives -1.
    status.bits[31] = 0x80;
    EXPECT_EQ(std::tuple(status.GetDrawStatusByID(0), status.GetDrawStatusByID(1), status.GetDrawStatusByID(255),
                         status.GetDrawStatusByID(256)),
              std::tuple(2, 1, 2, -1));
    // A new bit set replaces the old marks instead of joining them: id 7, marked by id above,
    // falls back to 1, while 255 is still drawn through byte 31.
    status.bits[0] = 0x01;
    programme.InviteFriendTaskListInfoInit(status);
    EXPECT_EQ(states(), "2 1 1");
    EXPECT_EQ(programme.GetInvitePrizeStatusWithID(255), InvitePrizeState::Drawn);
    CPlayerData::SharedData()->ResetData();
    EXPECT_EQ(states(), "1 1 1");
}

TEST_F(InvitationAnswers, OnlyTheFirstThousandPositiveSocialNetworkIdsAreSent) {
    // Empty, negative and non-numeric pieces are skipped, so the 16-bit count is 2 and the ids 12
    // and 7 follow in their original order.
    RequestFaceBookFriend("12,,-5,abc,7");
    EXPECT_EQ(server.ExpectBody(173), Hex("44332211 88776655 0200 0c00000000000000 0700000000000000"));
    std::string many;
    for (int id = 1; id <= 1200; ++id) many += std::to_string(id) + ",";
    RequestFaceBookFriend(many);
    EXPECT_EQ(server.Expect<PktCS_ReqFBFriendsSync>().fb_friend_ids.back(), 1000);
}

}  // namespace
}  // namespace tavimor::test
