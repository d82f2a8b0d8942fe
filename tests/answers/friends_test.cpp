/*
 * Covers friends, friend requests and the helpers a player can take into a dungeon. Server answers
 * fill three kinds of list, script calls act on entries by their index, and the tests check the
 * request bytes, the events and the values read back by the scripts. One player can be in several
 * lists at once, so a change of friendship has to reach all of them. The last tests follow a
 * chosen helper into the lineup that is sent when a dungeon is entered.
 */
#include "player/friends.h"

#include "combat/dispatcher.h"
#include "core/tables/cards.h"
#include "player/account_manager.h"
#include "player/card_collection.h"
#include "player/dungeon_helpers.h"
#include "player/dungeons.h"
#include "player/lineups.h"
#include "player/user_data.h"
#include "protocol/combat.h"
#include "support/game/online_test.h"
#include "support/hex.h"

namespace tavimor::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The only card template that the fixture gives a table row, and with it an icon.
constexpr int kFox = 7;

// Makes a player whose fields mostly hold different numbers, so that a mixed-up field shows in the
// expected texts. Player 2, for example, is called P2 and has card 102.
friend_card_info Somebody(int32_t id) {
    friend_card_info player;
    player.player_id = id;
    player.name = "P" + std::to_string(id);
    player.orderValue = 21;
    player.attrByteA = 22;
    player.attrByteB = 23;
    player.attrWord = 24;
    player.card = {{100 + id, 9}, kFox, 2, 30, 31, 32, 33, 34, 35, 36, 3};
    return player;
}

class FriendAnswers : public OnlineTest {
public:
    FriendAnswers() { SetTable(Table::Cards, {{kFox, {{kCards["headicon_coord"], "fox.png"}}}}); }

    // Serves the friend list and the list of friend requests, which have the same entries and
    // raise the same event. That event is taken here, so callers start with an empty queue.
    template <class Answer>
    void SendList(std::vector<friend_card_info> players) {
        auto answer = WithResult<Answer>(0);
        answer.entries = std::move(players);
        server.Answer(answer);
        EXPECT_THAT(TakeGameEvents(), ElementsAre("GED_USER_DATA_CHANGED_FRIEND"));
    }

    // Unlike SendList this leaves its events in the queue, and the caller has to take them.
    void SendHelpers(std::vector<friend_card_info> friends, std::vector<friend_card_info> strangers) {
        auto answer = WithResult<PktSC_AckCombatInvite>(0);
        answer.friends = std::move(friends);
        answer.strangers = std::move(strangers);
        server.Answer(answer);
    }

    // Story dungeon 4 with nodes 40 and 41, the player's card 50 in slot 0 and the helper in slot 2.
    static void PrepareDungeon() {
        Dungeons& dungeons = Player<Dungeons>();
        FbInfo& story = dungeons.fbList.emplace_back();
        story.fbId = 4;
        story.nodes.resize(2);
        story.nodes[0].nodeId = 40;
        story.nodes[1].nodeId = 41;
        // These are positions, not ids: dungeon 0 in the list and its node 1, which is node 41.
        dungeons.selection = {eFbType::Story, 0, 1};
        Player<Lineups>().lineupSlots[0].id = {50, 9};
        Player<Lineups>().lineupSlots[2] = {.id = {51, 9}, .isFriend = 1};
    }
};

// Among friends the offline P3 comes first, then P1 with value 30 before P2 with 21. Requests are
// sorted the other way, by rising value and regardless of who is offline, so P2 leads and P1 is
// last.
TEST_F(FriendAnswers, ListsShowOfflineFriendsFirstAndRequestsByTheirValue) {
    std::vector players{Somebody(1), Somebody(2), Somebody(3)};
    players[0].orderValue = 30;
    players[1].second_id = 5;
    players[2].offline = 1;
    // Template 8 has no table row, so the icon of P3 reads as nil.
    players[2].card.templateId = 8;
    SendList<PktSC_AckFriendInfo>(players);
    SendList<PktSC_AckAddFriendList>(players);
    // A refused and empty answer must not clear the list; the counts below still expect three
    // friends.
    server.Answer(WithResult<PktSC_AckFriendInfo>(1));
    ExpectCalls({
        {"Global:GetFriendCount(), Global:GetOnlineFriendCount()", "3 2"},
        {"Global:GetFriendIndexByOrder(0), Global:GetFriendIndexByOrder(1), Global:GetFriendIndexByOrder(3)", "2 0 -1"},
        {"Global:GetFriendIndexById(2), Global:GetFriendIndexById(4)", "1 -1"},
        {"Global:GetFriendInfo(1)", "21 P2 fox.png 22 30 7 2 0 0 0 0 0 23 2 24 5 23"},
        {"Global:GetFriendInfo(2)", "21 P3 nil 22 30 8 3 1 0 0 0 0 23 2 24 -1 23"},
        {"Global:GetFriendInfo(3)", ""},
        {"Global:GetFriendCardInfo(0)", "7 22 31 32 36"},
        {"Global:GetFriendAskItemCount(), Global:GetOnlineAskFriendCount()", "3 2"},
        {"Global:GetFriendAskIndexByOrder(0), Global:GetFriendAskIndexByOrder(2)", "1 0"},
        {"Global:GetFriendAskInfo(1)", "21 P2 fox.png 22 30 7 2 0 31 32 23 0 0 5"},
        {"Global:GetFriendAskCardInfo(0)", "7 30 31 32 0 0 0 0 36"},
    });
}

// Follows player 5 from a request to friendship and back, and checks that the friends, the
// requests and both helper lists agree after each change.
TEST_F(FriendAnswers, AFriendIsAddedConfirmedAndRemoved) {
    // '12a' is not a number and there is no friend at index 0 yet, so only the last call sends a
    // request.
    RunChunk("Global:RequestAddFriend('12a') Global:RequestDelFriend(0) Global:RequestAddFriend('5')");
    EXPECT_EQ(server.ExpectBody(37), Hex("00 44332211 88776655 0500000000000000"));
    server.AnswerBody(38, Hex("00 0500000000000000"));
    EXPECT_THAT(TakeGameEvents(), ElementsAre("GED_SHOW_PROMPT(ThereBeNoMan)", "GED_ADDFRIEND_STATUS"));
    EXPECT_EQ(Call("Global:IsMyFriend(5)"), "true");

    SendList<PktSC_AckAddFriendList>({Somebody(5)});
    SendHelpers({}, {Somebody(5)});
    TakeEvents();
    // There is a single stranger, so index 0 is the only one that sends a request.
    RunChunk("Global:RequsetAddStranger(-1) Global:RequsetAddStranger(1) Global:RequsetAddStranger(0)");
    EXPECT_EQ(server.ExpectBody(37), Hex("00 44332211 88776655 0500000000000000"));
    RunChunk("Global:RequestAddFriend('')");
    EXPECT_EQ(server.ExpectBody(37), Hex("00 44332211 88776655 0000000000000000"));
    // The first argument is the reply and the second the index of the request. A reply of 2 and
    // the index 1 are both out of range, which leaves the last call.
    RunChunk("Global:RequsetAskForFriend(2, 0) Global:RequsetAskForFriend(1, 1) Global:RequsetAskForFriend(1, 0)");
    EXPECT_EQ(server.ExpectBody(39), Hex("44332211 88776655 01000000 0500000000000000"));
    auto accepted = WithResult<PktSC_AckIfAgreeFriend>(0);
    accepted.asker_id = 5;
    accepted.new_friend = Somebody(5);
    // Accepting moves player 5 out of the requests and the strangers and into the friends and the
    // helpers among them, as the counts 1 0 1 0 show.
    server.Answer(accepted);
    EXPECT_THAT(TakeGameEvents(), ElementsAre("GED_ACKADDSTRANGE_SUCCESS", "GED_USER_DATA_CHANGED_FRIEND"));
    const char* counts =
        "Global:GetFriendCount(), Global:GetFriendAskItemCount(), Global:GetInviteFriendListCount(), "
        "Global:GetInviteStrangerListCount(), Global:IsMyFriend(5)";
    EXPECT_EQ(Call(counts), "1 0 1 0 true");

    // The leading byte tells the two uses of message 37 apart: 00 adds a friend and 01 removes
    // one.
    RunChunk("Global:RequestDelFriend(0)");
    EXPECT_EQ(server.ExpectBody(37), Hex("01 44332211 88776655 0500000000000000"));
    server.AnswerBody(38, Hex("01 0500000000000000"));
    EXPECT_THAT(TakeGameEvents(), ElementsAre("GED_ACKDELSTRANGE_SUCCESS"));
    EXPECT_EQ(Call(counts), "0 0 0 0 false");
}

// Runs through results that need little or no other state. The first byte of a body is the result,
// and a row without a list of requests expects none to be sent.
TEST_F(FriendAnswers, ResultsBecomeEventsAndFurtherRequests) {
    struct Case {
        int id;
        const char* body;
        std::vector<std::string> events;
        std::vector<int> requests = {};
    };
    const Case cases[] = {
        {38, "03", {"GED_SHOW_PROMPT(s_friend_notfind)"}},
        {38, "05", {"GED_ADDFRIEND_STATUS"}},
        {38, "06", {}},
        {38, "08", {"GED_SHOW_PROMPT(MineFriendFull)"}},
        {38, "09", {"GED_SHOW_PROMPT(HisFriendFull)"}},
        {40, "01 0500000000000000", {}, {35, 20}},
        {40, "05 0500000000000000", {"GED_SHOW_PROMPT(HisFriendFull)"}, {35, 20}},
        {40, "06 0500000000000000", {"GED_SHOW_PROMPT(MineFriendFull)"}, {35, 20}},
        {40, "07 0500000000000000", {"GED_SHOW_PROMPT(HaveBennYourFriendToCantAdd)"}, {20}},
        {70, "05", {}},
        {70, "06", {}, {20}},
        {70, "07", {"GED_SHOW_PROMPT(ReceiveCountMax)"}, {20}},
        {84, "01 0000000000000000 00", {"GED_SHOW_PROMPT(BuyBagCountUsedUp)"}},
        {170, "00", {"GED_SHOW_COMBAT_COUNT_INSTANCE_SHARE_SUCCESS"}, {10, 47}},
        {170, "02", {"GED_SHOW_PROMPT(HaveShare)"}},
        {174, "00", {}, {20}},
        {176, "00", {"GED_FB_ACCOUNT_BIND_SCCEED"}, {20}},
        {176, "05", {}},
        {176, "09", {"GED_FB_ACCOUNT_BIND_BREAK_OFF(failed, -1)"}},
    };
    // Both queues are emptied for every row, so a row is judged only by its own answer.
    for (const Case& row : cases) {
        server.AnswerBody(row.id, Hex(row.body));
        EXPECT_EQ(TakeGameEvents(), row.events) << row.id << ": " << row.body;
        EXPECT_EQ(server.TakeRequestIds(), row.requests) << row.id << ": " << row.body;
    }
}

TEST_F(FriendAnswers, StaminaIsTakenOnceAndARefusalRefreshesTheScreen) {
    SendList<PktSC_AckFriendInfo>({Somebody(5)});
    // 2^31 does not fit a signed 32-bit number. It wraps to the lowest one, and widening it to 64
    // bits fills the upper half with ff.
    RunChunk("Global:RequestGiftOrReciveStamina(2^31, 1)");
    EXPECT_EQ(server.ExpectBody(69), Hex("44332211 88776655 00000080ffffffff 01"));
    // The stamina is only the low 16 bits of 2a000100, which is 42; read as 32 bits it would be
    // 65578.
    server.AnswerBody(70, Hex("01 2a000100 03000000 0500000000000000"));
    EXPECT_THAT(TakeGameEvents(), ElementsAre("GED_UPDATE_FRIEND", "GED_SHOW_PRESENTPROPMT(5)"));
    EXPECT_EQ(GetUserInfo().stamina, 42);
    // The twelfth value of the friend's record is now 2. select returns everything from that place
    // on, and the parentheses keep just the first of it.
    EXPECT_EQ(Call("Global:GetUserReciveFriendGiftCountInfo(), (select(12, Global:GetFriendInfo(0)))"), "3 2");

    server.AnswerBody(70, Hex("04"));
    EXPECT_THAT(TakeGameEvents(), ElementsAre("GED_SHOW_PROMPT(AlreadyReceive)"));
    // The refusal asks for the friend list again. When that arrives, GED_UPDATE_FRIEND follows the
    // usual event, which does not happen for a list that came without a refusal.
    server.Expect<PktCS_ReqFriendInfo>();
    server.AnswerBody(21, Hex("00 00"));
    EXPECT_THAT(TakeGameEvents(), ElementsAre("GED_USER_DATA_CHANGED_FRIEND", "GED_UPDATE_FRIEND"));
}

// The answer carries the next price, 70, but the purchase costs the 50 held until then: 500 - 50 =
// 450. The price has to be deducted before the new one is stored, or 430 would be left.
TEST_F(FriendAnswers, AHigherLimitCostsThePriceHeldBefore) {
    GetUserInfo().diamonds = 500;
    GetUserInfo().friendLimitInfo4 = 50;
    // The event named here is raised last, after the answer has been handled.
    RunChunk("Global:RequestBuyFriendLimit() Global:SetAckFinishEvent('GED_SHOW_MENU')");
    EXPECT_EQ(server.ExpectBody(83), Hex("88776655 44332211"));
    server.AnswerBody(84, Hex("00 3c00 0100 0200 4600 03"));
    EXPECT_THAT(TakeGameEvents(),
                ElementsAre("GED_SHOW_PROMPT(PP_Buy_Success)", "GED_USER_DATA_CHANGED_USER_INFO", "GED_SHOW_MENU"));
    EXPECT_EQ(GetUserInfo().diamonds, 450);
    EXPECT_EQ(Call("Global:GetUserBuyFriendLimitInfo()"), "60 1 2 70 3");
}

// With an account name set, a granted binding also sends 177. The name of 18 characters is cut to
// its first 16 for the player.
TEST_F(FriendAnswers, BindingTheSocialNetworkRenamesThePlayer) {
    ZVAccountManager::shared()->SetAccountName("0123456789abcdefgh");
    server.AnswerBody(176, Hex("00"));
    EXPECT_THAT(server.TakeRequestIds(), ElementsAre(177, 20));
    server.AnswerBody(178, Hex("00"));
    EXPECT_THAT(TakeGameEvents(), ElementsAre("GED_FB_ACCOUNT_BIND_SCCEED", "GED_USER_DATA_CHANGED_USER_INFO"));
    EXPECT_EQ(GetUserInfo().name, "0123456789abcdef");
}

// Eight strangers arrive and seven are kept, since the one without a card is dropped, as is the
// friend with id -1. The joint list offers the first five strangers, 11 to 15, at 0 to 4. Friend 1
// follows at 5, and friend 2 with status 2 is not offered, so index 6 is empty.
TEST_F(FriendAnswers, HelpersAreOfferedByStatusWithAtMostFiveStrangers) {
    std::vector friends{Somebody(1), Somebody(2), Somebody(-1)};
    friends[0].helper_status = 1;
    friends[1].helper_status = 2;
    std::vector<friend_card_info> strangers;
    for (int32_t id = 10; id < 18; ++id) strangers.push_back(Somebody(id));
    strangers[0].card.cardId = {};
    RunChunk("Global:SetRetEvent('Back') Global:RequestInviteFriend()");
    EXPECT_EQ(server.ExpectBody(43), Hex("44332211 88776655"));
    SendHelpers(friends, strangers);
    EXPECT_THAT(TakeGameEvents(), ElementsAre("GED_CONNECT_SHOW(Connect)", "GED_SHOW_INVITE(Back)"));
    // Being shown a helper is enough to mark that helper's card as seen in the collection.
    EXPECT_EQ(Player<CardCollection>().cardCollection.at(kFox), CollectionState::Seen);
    clock.Advance(9);
    ExpectCalls({
        {"Global:GetRequestInviteListIntervalTime()", "9"},
        {"Global:GetInviteFriendListCount(), Global:GetInviteStrangerListCount()", "2 7"},
        {"Global:GetTotalInviteFriendListItem(4)", "false 4 P15 fox.png 22 30 2 21 7 0 36 23 15"},
        {"Global:GetTotalInviteFriendListItem(5)", "true 0 P1 fox.png 22 30 2 21 7 1 36 23 1"},
        {"Global:GetTotalInviteFriendListItem(6)", ""},
        {"Global:GetInviteStrangerCardInfo(0)", "7 111 9 30 31 32 36 2"},
        {"Global:SetInviteStrangerListItem('0123456789abcdefgh', 'a.png', 1, 2, 3, 4, 5, 6, 7, 8, 9)", ""},
        {"Global:GetInviteStrangerLisItem(7)", "0123456789abcdef a.png 1 2 3 4 5 0 7 8 9"},
        {"Global:ClearInviteStrangerList()", ""},
        {"Global:GetInviteFriendListCount(), Global:GetInviteStrangerListCount()", "0 8"},
    });

    // Here a refusal does empty the list, unlike with the friends, and the screen is opened all
    // the same.
    server.Answer(WithResult<PktSC_AckCombatInvite>(1));
    EXPECT_THAT(TakeGameEvents(), ElementsAre("GED_SHOW_INVITE(Back)"));
    EXPECT_EQ(Call("Global:GetInviteStrangerListCount()"), "0");
}

TEST_F(FriendAnswers, AHelperIsTakenIntoADungeon) {
    PrepareDungeon();
    SendHelpers({Somebody(1)}, {Somebody(2), Somebody(3)});
    // Picks index 1 among the strangers, player 3. The body names dungeon 4, node 41 (29000000),
    // helper slot 2 and player 3, then six lineup places: card 50, an empty one, card 103 in place
    // of the 51 put there before, and three more empty ones.
    RunChunk("Global:SetInviteFriendIndex(1, 0) Global:RequestMsgFbConfirm(false)");
    EXPECT_EQ(server.ExpectBody(22), Hex("44332211 88776655 00 04 29000000 00 02 0300000000000000 01"
                                         "3200000009000000 ffffffffffffffff 6700000009000000"
                                         "ffffffffffffffff ffffffffffffffff ffffffffffffffff"));
    server.AnswerBody(3, Hex("09000000"));
    EXPECT_EQ(server.ExpectBody(22), Hex("44332211 88776655 01"));

    TakeEvents();
    // The first call removes the chosen helper and resets the choice to -1. The second finds
    // nobody chosen, so it changes nothing and raises no event.
    RunChunk("Global:RemoveInviteListItem() Global:RemoveInviteListItem()");
    EXPECT_THAT(TakeEvents(), ElementsAre("GED_USER_DATA_CHANGED_INVITE"));
    EXPECT_EQ(Call("Global:GetInviteCount(), Global:GetInviteStrangerListCount(), Global:GetInviteFriendIndex()"),
              "1 1 -1 0");
}

// Entering needs an existing node, and a chosen helper if there are any to choose from. Otherwise
// nothing is sent and auto battle is switched off.
TEST_F(FriendAnswers, AMissingHelperOrNodeStopsAutoBattleUnlessNobodyIsOnOffer) {
    // Switches auto battle on before each attempt, so the result depends on that attempt alone.
    const auto autoBattleSurvivesEntering = [] {
        Combat().autoState = true;
        RunChunk("Global:RequestMsgFbConfirm(false)");
        return Combat().autoState;
    };
    PrepareDungeon();
    SendHelpers({Somebody(1)}, {});
    EXPECT_FALSE(autoBattleSurvivesEntering());
    SendHelpers({}, {});
    // The dungeon has nodes 0 and 1, so 2 is just past the end. Nobody is on offer now, which
    // leaves the node as the only reason to stop.
    Player<Dungeons>().selection.FbNodeIndex = 2;
    EXPECT_FALSE(autoBattleSurvivesEntering());
    EXPECT_THAT(server.TakeRequestIds(), IsEmpty());

    Player<Dungeons>().selection.FbNodeIndex = 0;
    EXPECT_TRUE(autoBattleSurvivesEntering());
    const auto request = server.Expect<PktCS_EnterScene>();
    // Without a helper the slot is -1, and the card 51 that PrepareDungeon left in slot 2 must not
    // be sent.
    EXPECT_EQ(request.helperSlot, -1);
    EXPECT_EQ(request.lineup[2], card_id_t());
}

}  // namespace
}  // namespace tavimor::test
