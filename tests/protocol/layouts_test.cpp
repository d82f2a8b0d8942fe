// The irregular layouts, against bytes written by hand: a round trip would not notice two swapped fields.

#include <gtest/gtest.h>

#include <numeric>

#include "protocol/arena.h"
#include "protocol/combat.h"
#include "protocol/constants.h"
#include "protocol/dungeons.h"
#include "protocol/friends.h"
#include "protocol/gems.h"
#include "protocol/items.h"
#include "protocol/login.h"
#include "protocol/notices.h"
#include "protocol/payment.h"
#include "protocol/plunder.h"
#include "protocol/quests.h"
#include "protocol/shop.h"
#include "protocol/teams.h"
#include "protocol/user_data.h"
#include "support/hex.h"

namespace tavimor {
namespace {

// Two hex digits make a byte, so Zeros(3) is "000000".
std::string Zeros(size_t bytes) { return std::string(2 * bytes, '0'); }
// Bytes of 0xFF, which read as -1 in signed fields. Requests below send them for card slots that
// were not set.
std::string Ones(size_t bytes) { return std::string(2 * bytes, 'f'); }
std::string Repeated(const std::string& hexByte, size_t bytes) {
    std::string hex;
    for (size_t i = 0; i < bytes; ++i) hex += hexByte;
    return hex;
}

// A decoding error fails the test but does not stop it, so the caller still gets the record,
// filled as far as the reader came.
template <class Record>
Record Decoded(const std::string& hex) {
    Record record;
    EXPECT_EQ(ReadRecord(test::Hex(hex), record).error, "");
    return record;
}

// Both sides are compared as hex text, so a mismatch prints as digits that can be matched with the
// layout.
template <class Record>
void ExpectBytes(const Record& record, const std::string& hex) {
    Bytes bytes;
    EXPECT_EQ(WriteRecord(bytes, record).error, "");
    EXPECT_EQ(ToHex(bytes), ToHex(test::Hex(hex)));
}

// With user id 1 and key 2.
template <class Body>
Body LoggedIn() {
    Body request;
    request.uoid = 1;
    request.key = 2;
    return request;
}

TEST(Layouts, Register) {
    auto request = LoggedIn<PktCS_ReqRegister>();
    request.account[15] = 9;
    request.set_macaddr("m");
    // The name is cut to 16 characters. Its length byte, 0x11 or 17, includes the closing zero,
    // just as the 02 before "m" does.
    request.set_name("0123456789012345cut");
    request.accountId = 3;
    // This number travels twice, before and after the session id.
    request.businessPlatform = 4;
    request.sessionId = "s";
    request.subPlatform = "ab";
    request.loginType = 5;
    request.accountName = "n";
    // The account name fills a field of 36 bytes and the ticket one of 37, both padded with zeros.
    request.authTicket = "t";
    ExpectBytes(request, Zeros(15) + "09 01 00 02 6d00 11 30313233343536373839303132333435 00 02000000 01000000" +
                             "0300000000000000 04000000 01000000 73 04000000 02000000 6162 05 6e" + Zeros(35) + "74" +
                             Zeros(36));
}

TEST(Layouts, LoginSendsTheTicketOnlyWithTypeOne) {
    PktCS_ReqLogin request;
    request.set_passwd("p");
    request.sessionId = "s";
    request.subPlatform = "ab";
    request.key = 2;
    request.szMacAddr = "m";
    request.authTicket = "t";
    request.businessPlatform = 4;
    // The password's length counts a closing zero, 02 for "p", while the lengths of the session
    // id, the platform and the address count the characters alone.
    const std::string start = Zeros(16) + "02 7000 01000000 73 02000000 6162";
    request.loginType = 2;
    ExpectBytes(request, start + "02 02000000 01 6d 04000000");
    // With type 1 the 37 bytes of the ticket come between the address and the business platform.
    // With type 2 they are left out, although the ticket is set.
    request.loginType = 1;
    ExpectBytes(request, start + "01 02000000 01 6d 74" + Zeros(36) + "04000000");
}

// The skipped places hold ff, so a field read from a wrong offset would pick up a value that
// stands out.
TEST(Layouts, LoginAnswerSkipsWhatItDoesNotUse) {
    const auto answer = Decoded<PktSC_AckLogin>(
        "00 01000000 02000000 03000000 00 ff 0400 0500 0600 ffffff 07000000 08000000 09000000 0a000000" + Ones(28));
    EXPECT_EQ(std::tuple(answer.key, answer.uoid, answer.loginTime, answer.enterCombat), std::tuple(1u, 2u, 3u, false));
    EXPECT_EQ(std::tuple(answer.raffleNeedFriendCount, answer.raffleNeedDiamonds, answer.raffleTenthNeedDiamonds),
              std::tuple(4, 5, 6));
    EXPECT_EQ(std::tuple(answer.diamondForResetCaptainSkill, answer.invitNeedUserLvl, answer.giftStaminaCount,
                         answer.maxFreeTimesToResetCapSkill),
              std::tuple(7, 8u, 9u, 10u));
}

TEST(Layouts, UserInfoFieldsLieAtTheirOffsets) {
    Bytes image(401);
    // Each byte holds its own offset modulo 256, so the lowest byte of a field tells where the
    // field was read from.
    std::iota(image.begin(), image.end(), uint8_t{0});
    UserInfo info;
    ASSERT_TRUE(ReadRecord(image, info));
    const QuestParams& quests = info.questParams;
    const std::pair<int64_t, int> fieldsAndOffsets[] = {
        {info.level, 8},
        {info.name[0], 9},
        {info.exp, 26},
        {info.vipLevel, 30},
        {info.golds, 34},
        {info.diamonds, 38},
        {info.stamina, 46},
        {info.goldInfo3, 50},
        {info.vipProgress, 62},
        {info.cardCountLimit, 74},
        {info.postId, 76},
        {info.salaryTaken, 85},
        {info.usedFreeResetTimes, 95},
        {info.friendLimitInfo4, 109},
        {info.starCount, 116},
        {info.pvpLineup, 124},
        {info.newcomerFinished, 128},
        {info.bankSize, 130},
        {quests.levelUpCount, 154},
        {quests.jyPlays, 177},
        {quests.plunderPvpCount, 185},
        {info.shareCounts[0], 203},
        {info.onlineRewardStep, 214},
        {info.goldInfo5, 226},
        {info.forceCards[1].value, 274},
        {info.evaluated, 328},
        {info.cardExchangeProgress[0], 329},
        {info.signInStates[0], 337},
        {info.signIn30DrawTime, 346},
        {info.financeDrawnIds.at(0), 352},
        {info.honor, 373},
        {info.arenaValue, 377},
        {info.dramaValue1, 385},
        {info.baseInfoValue, 393},
    };
    // Wider fields are reduced to their first byte on the wire: exp holds 1a 1b 1c 1d, and 0x1a is
    // 26. Offsets past 255 wrap, so 274 is compared as 18.
    for (const auto& [value, offset] : fieldsAndOffsets) EXPECT_EQ(value & 0xFF, offset & 0xFF) << offset;
    // No zero byte lies between offsets 9 and 25, so the name takes its whole field of 17 bytes,
    // up to exp at 26.
    EXPECT_EQ(info.name.size(), 17u);
    EXPECT_EQ(info.financeDrawnIds.size(), 20u);
}

// The 02 counts the pairs aaaa and bbbb and also the VIP entries after them. The 03 in between
// lands in vipCount but does not set the length of the list, so two entries are read.
TEST(Layouts, VipEntriesAreCountedByTheResetCount) {
    const auto answer =
        Decoded<PktSC_AckDynamicInfo>(Zeros(117) + "02 aaaa bbbb 03" + "0a000000 01 03 317c32 02 03 04" +
                                      "14000000 00 00 000000" + "00 05 06 00 01 07 02 0100 0200 0300 0400" +
                                      "00 00000000 01 00 01 08 01 02 0300 04000000 0900 00 01 00" + Zeros(128));
    EXPECT_EQ(answer.vipCount, 3);
    ASSERT_EQ(answer.vip_tab_info.size(), 2u);
    EXPECT_EQ(answer.vip_tab_info[0].buyDia, "1|2");
    EXPECT_EQ(answer.vip_tab_info[1].vipField1, 20);
    EXPECT_EQ(answer.plunderData2, 6);
    EXPECT_EQ(answer.cycle_sign_info.at(0).signInfo.rewards.at(0).id, 3);
    EXPECT_EQ(answer.cycle_sign_info.at(0).cycleValue, 9);
    EXPECT_EQ(answer.is_activecode_beused, 1);
}

TEST(Layouts, OfARepeatedListTheLastCopyCounts) {
    // Two copies of a list of two entries, eight bytes an entry: the first copy is all ff, the
    // second holds the pairs (1, 2) and (3, 4).
    const std::string copies = Ones(16) + "01000000 02000000 03000000 04000000";
    const auto gems = Decoded<PktSC_AckStoneInfo>("01 0200" + copies);
    ASSERT_EQ(gems.stones.size(), 2u);
    EXPECT_EQ(std::pair(gems.stones[1].stoneId, gems.stones[1].count), std::pair(3, 4));
    // Both copies count towards the size: 1 + 2 + 2 * 16 = 35.
    EXPECT_EQ(gems.get_size(), 35u);
    EXPECT_EQ(Decoded<PktSC_AckSoulShopInfo>("00 09000000 0200" + copies).items.at(0).shopItemId, 1);
}

TEST(Layouts, OnlyFlaggedSlotsAndWornPiecesTravel) {
    auto request = LoggedIn<PktCS_ReqConfigEquip>();
    request.teamKind = 1;
    request.slotFlags = {true, false, false, true, false};
    request.configs[1].ids[0] = {5, 5};
    request.configs[3].ids[2] = {-1, 7};
    // Slot 0 is flagged but wears nothing, so it sends four zero marks. Slot 3 marks its third
    // piece and adds that piece's eight bytes, even though the first half is -1. Slot 1 has a
    // piece but no flag, and nothing of it is sent.
    ExpectBytes(request, "01000000 02000000 01 0100000100 00000000 00000100 ffffffff07000000");

    // The five marks say which slots have a card in the list that follows. Any mark other than
    // zero will do, as the 02 for the fourth slot shows.
    const auto team = Decoded<PktSC_AckTeamInfo>("00 00 01 0001000200 0100000009000000 0200000009000000");
    EXPECT_EQ(team.cardIds, (std::array<card_id_t, 5>{{{}, {1, 9}, {}, {2, 9}, {}}}));
    // With the third byte at 0 no cards follow, whatever the marks say.
    EXPECT_FALSE(Decoded<PktSC_AckTeamInfo>("00 00 00 0101010101").cardIds[0].IsValid());
    EXPECT_FALSE(PktSC_AckTeamInfo().rcv(test::Hex("00 01 00 0000000000")));
}

TEST(Layouts, RequestsWithModes) {
    auto use = LoggedIn<PktCS_ReqUseExpendable>();
    use.stacks = {{.count = 3, .itemId = 7}};
    use.itemId = 8;
    // Before a mode is chosen just ff goes out, and the stacks and the item id stay behind.
    // Selling sends the stacks alone, using sends the item id alone.
    ExpectBytes(use, "01000000 02000000 ff");
    use.mode = PktCS_ReqUseExpendable::kSell;
    ExpectBytes(use, "01000000 02000000 00 01 0300 0000 07000000");
    use.mode = PktCS_ReqUseExpendable::kUse;
    ExpectBytes(use, "01000000 02000000 01 08000000");

    auto update = LoggedIn<PktCS_ReqUpdateFriend>();
    update.operation = PktCS_ReqUpdateFriend::Operation::Add;
    update.target_id = 5;
    // The operation comes before the user id and the key.
    ExpectBytes(update, "00 01000000 02000000 0500000000000000");

    auto plunder = LoggedIn<PktCS_ReqPlunderPvp>();
    plunder.chipTemplateId = 6;
    ExpectBytes(plunder, "01000000 02000000 00" + Ones(16 + 48) + "06000000 00000000 00");
    plunder.helperUserId = 5;
    // A helper takes the place of the second eight bytes, and the 48 bytes of the formation are
    // then left out.
    ExpectBytes(plunder, "01000000 02000000 00" + Ones(8) + "0500000000000000 06000000 00000000 00");
}

TEST(Layouts, BattleRequests) {
    auto enter = LoggedIn<PktCS_EnterScene>();
    enter.dungeonId = 3;
    enter.nodeId = 4;
    enter.dungeonKind = 5;
    ExpectBytes(enter, "01000000 02000000 00 03 04000000 05" + Ones(10 + 48));
    enter.confirm = true;
    // A confirmation ends after its flag, so the dungeon fields set above are not sent.
    ExpectBytes(enter, "01000000 02000000 01");

    auto next = LoggedIn<PktCS_ReqCombat>();
    next.resurge = next.formationChanged = true;
    next.reliveSlots = {4, 255};
    next.formation[0] = {7, 8};
    // After the two flag bytes come the count 02 and the slots 4 and 255. A changed formation adds
    // 48 bytes, eight for each of six places.
    ExpectBytes(next, "02000000 01000000 01 00 02 04ff 01 0700000008000000" + Ones(40));
    next.m_nReqResurgeType = PktCS_ReqCombat::eReqResurgeType_CostGem;
    next.formationChanged = false;
    // Paying with gems drops the list of slots, and an unchanged formation is a single 00.
    ExpectBytes(next, "02000000 01000000 01 01 00");
}

TEST(Layouts, ASweepLacksTheFourthRewardValue) {
    const std::string values = "01000000 02000000 03000000";
    const std::string drops = "01 03 0500 0600 ffffff";
    // In a sweep the count of drops follows directly on the three values. The statement below has
    // the byte 04 in between, so a reader shared by both would be off by one.
    const auto sweeps = Decoded<PktSC_AckMopup>("00 01" + values + drops).sweeps;
    const DropoutObj_t drop = sweeps.at(0).drops.at(0);
    EXPECT_EQ(std::tuple(drop.kind, drop.itemId, drop.levelOrCount), std::tuple(DropKind::Chip, 5, 6));

    const auto statement =
        Decoded<PktSC_CombatStatement>(values + "04" + drops + "ffffffff 07000000 0100" + Ones(16) + "61" + Zeros(16) +
                                       "08000000 09000000 00 01" + Ones(20) + "62" + Zeros(16) + "0a000000");
    EXPECT_EQ(std::pair(statement.reward.rewardValue4, statement.nodePoints), std::pair(uint8_t{4}, 7));
    EXPECT_EQ(std::pair(statement.ranks.at(0).point, statement.ranks.at(0).cardid), std::pair(8, 9));
    EXPECT_EQ(statement.share.name, "b");
}

TEST(Layouts, ANodeHasThreeForms) {
    const std::string values = "04 01 02 03000000 05";
    const auto answer = Decoded<PktSC_Ackfbstatus>(
        "00 01 07 01 61 08 01 01" + ("0100 01 62" + values) + ("0200 00" + values + "0600") + "01 09 00 01 00 01" +
        ("0300 ff 63" + Zeros(32) + values + "07 0800") + "00" + "0b ffffffff 000000 0000c03f" + Zeros(16 + 28));
    const FbInfo& story = answer.storyDungeons.at(0);
    // A story node ends after the shared values, so its sixth parameter keeps the default of -1.
    // The jy node adds that parameter, and the general node adds the fifth as well and has its
    // name in a fixed field of 33 bytes.
    EXPECT_EQ(std::tuple(story.nodes.at(0).name, story.nodes.at(0).nodeParam6), std::tuple("b", -1));
    EXPECT_EQ(std::tuple(story.jyNodes.at(0).nodeParam4, story.jyNodes.at(0).nodeParam6), std::tuple(5, 6));
    const FbNodeInfo& whole = answer.generalDungeons.at(0).nodes.at(0);
    EXPECT_EQ(std::tuple(whole.name, whole.nodeParam5, whole.nodeParam6), std::tuple("c", 7, 8));
    EXPECT_EQ(answer.extraNormal.dupCounts[0], 1.5f);
}

TEST(Layouts, ColumnsTravelOneAfterTheOther) {
    const auto state = Decoded<EventFbComInfo>("01 02 03000000 02 0405 0600 0700");
    // Both states come first, 04 05, and then both values, 6 and 7, so the second node is (5, 7).
    EXPECT_EQ(std::tuple(state.nodes.at(1).nodeState, state.nodes.at(1).nodeStateValue), std::tuple(5, 7));

    const auto quest =
        Decoded<QuestActivityTime>(Zeros(16) + "02000000 01000000 02000000 03000000 04000000" + Zeros(20));
    // Ids 1 and 2 travel before numbers 3 and 4. Read as pairs, the second entry would wrongly be
    // (3, 4).
    EXPECT_EQ(std::pair(quest.cards.entries.at(1).id, quest.cards.entries.at(1).number), std::pair(2, 4));
}

TEST(Layouts, ACountInsideAFixedBodyIsClamped) {
    EXPECT_EQ(Decoded<PktSC_AckPlunderTargetsList>(Zeros(4) + "7f" + Zeros(258)).Targets().size(), 6u);
    // Here ff is -1 and gives an empty list, whereas the card count of FixedTeamCmp below takes
    // the same byte as a large number and stops at 5.
    EXPECT_EQ(Decoded<PktSC_AckPlunderTargetsList>(Zeros(4) + "ff" + Zeros(258)).Targets().size(), 0u);
    EXPECT_EQ(Decoded<PktSC_AckArenaLuckyRankList>("00 0b" + Zeros(660)).ThisRound().size(), 10u);
    // The count is 256 in four bytes. A reader that took the lowest byte alone would see 0 instead
    // of the limit of 5.
    EXPECT_EQ(Decoded<ArenaUserBaseInfo>(Zeros(38) + "00010000" + Zeros(20)).robotCards.size(), 5u);
    EXPECT_EQ(Decoded<FixedTeamCmp>(Zeros(25) + "ff" + Zeros(65)).cards.size(), 5u);
    EXPECT_EQ(Decoded<FixedTeamCmp>(Zeros(25) + "02" + Zeros(65)).cards.size(), 2u);
}

TEST(Layouts, TextsThatMustNotBeEmpty) {
    auto gift = LoggedIn<PktCS_ReqActiveCodeAward>();
    Bytes unsent;
    // The code is still empty, so sending fails.
    EXPECT_FALSE(gift.snd(unsent));
    gift.szcode = "abc";
    ExpectBytes(gift, "02000000 01000000 0300 616263");

    auto receipt = LoggedIn<PktCS_ReqIosPayResult>();
    receipt.OrderId = "a";
    receipt.productId = "b";
    receipt.iosOrderSerial = "c";
    ExpectBytes(receipt, "01000000 02000000 01000000 61 01000000 62 01000000 63" + Zeros(33));

    EXPECT_EQ(Decoded<PktSC_AckIosPayResult>(Zeros(13) + "01000000 61").OrderId, "a");
    // 13 bytes and a four-byte length of 0 make 17, so the body is complete and is refused for its
    // empty order id.
    EXPECT_FALSE(PktSC_AckIosPayResult().rcv(Bytes(17)));
}

TEST(Layouts, AGameMasterCommandMayFillItsWholeField) {
    auto command = LoggedIn<PktCS_ReqGMCommand>();
    command.command = "add";
    ExpectBytes(command, "01000000 02000000 616464" + Zeros(48));
    // 51 characters fill the field to its end, with no room for a closing zero, and none is cut
    // off.
    command.command = std::string(51, 'g');
    ExpectBytes(command, "01000000 02000000" + Repeated("67", 51));
}

TEST(Layouts, AnArenaFightSendsAllFiveRobotSlots) {
    auto request = LoggedIn<PktCS_ReqArenaCombat>();
    request.negatedFlagB = 1;
    request.arenaValue = 3;
    request.level = 4;
    request.name = "a";
    // One card is counted, but five slots of four bytes are sent, and the four unused ones are the
    // 16 bytes of ff at the end.
    request.robotCards = {{5, 6}};
    ExpectBytes(request,
                "01000000 02000000" + Ones(8 + 48) + "01 03000000 04 61" + Zeros(16) + "01 05000600" + Ones(16));
}

}  // namespace
}  // namespace tavimor
