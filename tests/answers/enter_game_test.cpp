/*
 * Logs a client in against a scripted server and checks what follows: the requests that go out,
 * the answers that let the player into the game, and the state that is cleared or kept. LogIn
 * delivers a granted login answer, and the tests read the outcome from the queue of request ids,
 * the queue of game events or the player model itself. Reading either queue empties it, so
 * leftovers have to be taken before the next step is judged. Two tests need no login: one compares
 * the registered answers with the message catalog, the other covers the platform's id and token.
 */
#include <algorithm>

#include "core/platform_login.h"
#include "net/registry.h"
#include "player/account_manager.h"
#include "player/active_tasks.h"
#include "player/arena.h"
#include "player/card_bank.h"
#include "player/card_locks.h"
#include "player/chips.h"
#include "player/crusade.h"
#include "player/dungeon_helpers.h"
#include "player/dungeons.h"
#include "player/invitations.h"
#include "player/lineups.h"
#include "player/mail.h"
#include "player/nearby.h"
#include "player/play_clock.h"
#include "player/plunder.h"
#include "player/push_token.h"
#include "player/pvp.h"
#include "player/quests.h"
#include "player/raffle.h"
#include "player/shop.h"
#include "player/stamina.h"
#include "player/teams.h"
#include "player/treasures.h"
#include "player/user_data.h"
#include "protocol/account.h"
#include "protocol/cards.h"
#include "protocol/catalog.h"
#include "protocol/dungeons.h"
#include "protocol/login.h"
#include "protocol/teams.h"
#include "support/game/online_test.h"
#include "support/listed_messages.h"

namespace tavimor::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

class EnteringTheGame : public OnlineTest {
protected:
    // Feeds in a login answer with result 0. The requests and events it causes stay queued for the
    // caller to take, and a test may call this several times in a row.
    void LogIn() {
        auto login = WithResult<PktSC_AckLogin>(0);
        login.key = kKey;
        login.uoid = kUoid;
        server.Answer(login);
    }

    // Tells whether this one answer brings the player into the game. Taking the events empties the
    // queue, so an entry caused by an earlier answer is not counted again for a later one.
    bool EntersWith(const PacketInterface& answer) {
        server.Answer(answer);
        const std::vector<std::string> events = TakeGameEvents();
        // Matches turns the matcher into a plain bool, so a missing event is a value for the
        // caller to compare and not a test failure by itself.
        return testing::Matches(Contains("GED_LOGIN_SCCEED(EnterGame)"))(events);
    }
};

TEST_F(EnteringTheGame, EveryAnswerAndNoRequestIsRegistered) {
    int registered = 0;
    // Starts below zero and includes kIdCount itself, so both lookups also have to cope with ids
    // at the edges.
    for (int id = -1; id <= PktFactoryManager::kIdCount; ++id) {
        const MessageKind* kind = FindMessageKind(id);
        // FindMessageKind gives null for an id that has no message. Such an id must be
        // unregistered, just like the id of a request.
        EXPECT_EQ(PktFactoryManager::Instance()->Chk(id), kind && kind->isAnswer) << id;
        registered += PktFactoryManager::Instance()->Chk(id);
    }
    // Also an answer that drops out of the catalog together with its handler.
    EXPECT_EQ(registered, std::ranges::count_if(kListedMessages, &ListedMessage::IsAnswer))
        << "tests/protocol/message_list.inc lists another number of answers";
}

// The first login sends 26 requests in exactly this order, id 14 twice. Id 179 carries the push
// token and goes out only while the token is new, so the second login sends 26 - 1 = 25.
TEST_F(EnteringTheGame, TheRequestsGoOutInTheirOrderAndANewPushTokenOnlyOnce) {
    ZVPushEventManager::shared()->setDeviceToken("token");
    LogIn();
    // The last asks for open orders.
    EXPECT_THAT(server.TakeRequestIds(), ElementsAre(149, 10, 47, 179, 18, 133, 12, 25, 173, 20, 35, 14, 14, 27, 157,
                                                     75, 71, 105, 147, 219, 209, 217, 123, 183, 227, 243));
    LogIn();
    EXPECT_THAT(server.TakeRequestIds(), testing::AllOf(SizeIs(25), Not(Contains(179))));
}

// All four answers are needed, in whatever order they arrive. Each round logs in again, and its
// first three answers must not enter, so what arrived in an earlier round may not count towards a
// later one.
TEST_F(EnteringTheGame, TheLastOfFourAnswersEntersWhicheverItIs) {
    const auto user = WithResult<PktSC_AckUserData>(0);
    const auto cards = WithResult<PktSC_AckCardInfo>(0);
    const auto team = WithResult<PktSC_AckTeamInfo>(0);
    const auto dungeons = WithResult<PktSC_Ackfbstatus>(0);
    std::array<const PacketInterface*, 4> awaited{&user, &cards, &team, &dungeons};
    for (size_t round = 0; round < awaited.size(); ++round) {
        LogIn();
        for (const auto* answer : awaited) EXPECT_EQ(EntersWith(*answer), answer == awaited.back()) << answer->name();
        // Moves the first answer to the end. The dungeons come last in round 0, followed by the
        // user data, the cards and the team in rounds 1 to 3.
        std::rotate(awaited.begin(), awaited.begin() + 1, awaited.end());
    }
}

// Fills the model with values that differ from the reset state, logs in, and then checks the
// cleared fields and the kept ones in two groups. Several classes have fields in both groups:
// PlayClock loses lbsProtectedTime but keeps plunderProtectedTime. Replacing such an object as a
// whole at login would therefore break the second group.
TEST_F(EnteringTheGame, ALoginEmptiesSomeOfTheModelAndKeepsTheRestOnShow) {
    GetUserInfo().golds = Player<UserData>().isEvaluted = 7;
    Player<PlayClock>().plunderProtectedTime = Player<PlayClock>().lbsProtectedTime = 7;
    Player<PlayClock>().isTodayFirstLogin = 1;
    // The indexes are 7 because 0 is a valid choice; the reset has to bring them to -1, not to 0.
    Player<Dungeons>().selection = {eFbType::Elite, 7, 7, 1};
    Player<Dungeons>().ActivityFbType = 7;
    Player<Treasures>().cimeliaList.resize(1);
    Player<SoulShop>().soulShopList.resize(1);
    Player<Stamina>().recoverTime = 7;
    Player<DungeonHelpers>().inviteIndex = Player<DungeonHelpers>().inviteCount = 7;
    Player<DungeonHelpers>().inviteIndexIsFriend = 1;
    Player<DungeonHelpers>().returnEvent = "GED_BACK";
    Player<Raffle>().raffleCount = 7;
    // The reset chooses kPvETeam, so the test has to start from the other team to see a change.
    Player<Teams>().nowTeamId = kPvPTeam;
    Player<Teams>().pvpTeam.resize(5);
    Player<Teams>().pvpTeamCombatPower = 7;
    Player<Arena>().rankHonor = Player<Arena>().gainedHonor = 7;
    Player<Arena>().opponents.resize(1);
    Player<Plunder>().isRevenge = Player<Plunder>().usedHelper = true;
    Player<Plunder>().fightTime = Player<Plunder>().templateId = 7;
    Player<Plunder>().targets.resize(1);
    Player<Plunder>().won.resize(1);
    Player<Pvp>().nearbyHelpers.pickedName = Player<Pvp>().plunderHelpers.pickedName = "helper";
    Player<Pvp>().lastResult.gainValue = 7;
    Player<Nearby>().position = {7, 7};
    Player<Nearby>().robOtherList.resize(1);
    Player<Nearby>().users.resize(1);
    Player<Crusade>().ranking.resize(1);
    Player<Crusade>().info.bossHp = 7;
    Player<Chips>().list.resize(1);
    Player<Chips>().ownerId = 7;
    Player<Quests>().questStates.SetBit(3);
    Player<Quests>().requestQuestPrizeId = 7;
    Player<ActiveTasks>().activeDegreeData.resize(1);
    Player<ActiveTasks>().activeDegreeDrawState = 7;
    Player<Invitations>().totalCount = 7;
    Player<Lineups>().pvpLineupSlots[0].isCaptain = 1;
    // A card put into the bank, and a batch of moves that the server has been asked about five times.
    Player<Cards>().AddCard({.id = card_id_t(9), .templateId = 1});
    Player<CardBank>().MoveBagCardToBank(0);
    for (int sent = 0; sent < 5; ++sent) Player<CardBank>().ReqMoveBankCardInfo();
    LogIn();

    // From here on come the fields that a login must clear. An index or a captain's mark goes back
    // to -1, a count or a time to 0.
    EXPECT_EQ(Player<UserData>().isEvaluted, 0);
    EXPECT_EQ(Player<PlayClock>().lbsProtectedTime, 0);
    EXPECT_EQ(Player<Dungeons>().selection.FbNodeType, eFbType::None);
    EXPECT_EQ(Player<Dungeons>().selection.FbIndex, -1);
    EXPECT_EQ(Player<Dungeons>().selection.FbNodeIndex, -1);
    EXPECT_EQ(Player<Dungeons>().selection.IsLastFbNode, 0);
    EXPECT_THAT(Player<Treasures>().cimeliaList, IsEmpty());
    EXPECT_EQ(Player<Stamina>().recoverTime, 0);
    EXPECT_EQ(Player<DungeonHelpers>().inviteIndex, -1);
    EXPECT_EQ(Player<DungeonHelpers>().inviteCount, 0);
    EXPECT_EQ(Player<Raffle>().raffleCount, 0);
    EXPECT_EQ(Player<Teams>().nowTeamId, kPvETeam);
    EXPECT_THAT(Player<Teams>().pvpTeam, IsEmpty());
    EXPECT_EQ(Player<Teams>().pvpTeamCombatPower, 0);
    EXPECT_EQ(Player<Arena>().rankHonor, 0);
    EXPECT_FALSE(Player<Plunder>().isRevenge);
    EXPECT_EQ(Player<Plunder>().fightTime, 0);
    EXPECT_THAT(Player<Plunder>().targets, IsEmpty());
    EXPECT_EQ(Player<Pvp>().nearbyHelpers.pickedName, "");
    EXPECT_EQ(Player<Nearby>().position.longitude, 0);
    EXPECT_THAT(Player<Nearby>().robOtherList, IsEmpty());
    EXPECT_THAT(Player<Crusade>().ranking, IsEmpty());
    EXPECT_THAT(Player<Chips>().list, IsEmpty());
    EXPECT_FALSE(Player<Quests>().IsDone(3));
    EXPECT_THAT(Player<ActiveTasks>().activeDegreeData, IsEmpty());
    EXPECT_EQ(Player<Invitations>().totalCount, 0);
    EXPECT_EQ(Player<Lineups>().pvpLineupSlots[0].isCaptain, -1);
    EXPECT_THAT(Player<Cards>().List(), IsEmpty());
    EXPECT_THAT(Player<CardBank>().List(), IsEmpty());

    // These fields must come through the login untouched, so that screens have something to show
    // until newer data replaces it.
    EXPECT_EQ(GetUserInfo().golds, 7);
    EXPECT_EQ(Player<PlayClock>().plunderProtectedTime, 7);
    EXPECT_EQ(Player<PlayClock>().isTodayFirstLogin, 1);
    EXPECT_EQ(Player<Dungeons>().ActivityFbType, 7);
    EXPECT_THAT(Player<SoulShop>().soulShopList, SizeIs(1));
    EXPECT_EQ(Player<DungeonHelpers>().inviteIndexIsFriend, 1);
    EXPECT_EQ(Player<DungeonHelpers>().returnEvent, "GED_BACK");
    EXPECT_EQ(Player<Arena>().gainedHonor, 7);
    EXPECT_THAT(Player<Arena>().opponents, SizeIs(1));
    EXPECT_TRUE(Player<Plunder>().usedHelper);
    EXPECT_EQ(Player<Plunder>().templateId, 7);
    EXPECT_THAT(Player<Plunder>().won, SizeIs(1));
    EXPECT_EQ(Player<Pvp>().plunderHelpers.pickedName, "helper");
    EXPECT_EQ(Player<Pvp>().lastResult.gainValue, 7);
    EXPECT_THAT(Player<Nearby>().users, SizeIs(1));
    EXPECT_EQ(Player<Crusade>().info.bossHp, 7);
    EXPECT_EQ(Player<Chips>().ownerId, 7);
    EXPECT_EQ(Player<Quests>().requestQuestPrizeId, 7);
    EXPECT_EQ(Player<ActiveTasks>().activeDegreeDrawState, 7u);
    // The pending move goes out with the next batch, and the count of sends starts again.
    EXPECT_THAT(Player<CardBank>().PendingMoves(), SizeIs(1));
    // Drops the requests of the login, so that the check below sees only the one sent by
    // RetryMoves.
    server.TakeRequestIds();
    EXPECT_TRUE(Player<CardBank>().RetryMoves());
    EXPECT_THAT(server.TakeRequestIds(), ElementsAre(161));
}

// Card locks, lineup items and read mails are stored per account. The test writes them as account
// 1, binds account 2, and expects them under 2 but not under the unrelated account 3.
TEST_F(EnteringTheGame, TheDocumentsMoveToABoundAccount) {
    const card_id_t card(7);
    // Switches to the given account by a full login and then asks for the card's lock, so the
    // result comes from that account's documents.
    const auto isLockedFor = [&](const char* accountId) {
        PlatformLogin().userId = accountId;
        LogIn();
        return Player<CardLocks>().CardIsLock(card);
    };
    // This login also selects account 1, which makes the writes below land in its documents.
    ASSERT_FALSE(isLockedFor("1"));
    Player<CardLocks>().SetCardLock(card, true);
    RunChunk("Global:SetLineupDataItem(3, 17, 2, 1)");
    Player<MailBox>().SaveReadMail({4, 5});
    // The new account id has to be set before the bind call, which stores the documents under it.
    ZVAccountManager::shared()->SetAccountID(2);
    RunChunk("Global:AccountBindSuccessSetDocument()");
    // Logging in as a stranger first clears the values from memory. Otherwise the checks for
    // account 2 could pass on what was left there from account 1.
    EXPECT_FALSE(isLockedFor("3"));
    // An unset lineup item reads as -1 three times; the first is shown as an unsigned 32-bit
    // number, 2^32 - 1 = 4294967295.
    EXPECT_EQ(Call("Global:GetLineupDataItem(3)"), "4294967295 -1 -1");
    EXPECT_FALSE(Player<MailBox>().IsHaveReadMailInLocal({4, 5}));

    // Each is read after the model's reset, and after the account's documents have been chosen.
    EXPECT_TRUE(isLockedFor("2"));
    EXPECT_EQ(Call("Global:GetLineupDataItem(3)"), "17 2 1");
    EXPECT_TRUE(Player<MailBox>().IsHaveReadMailInLocal({4, 5}));
}

// Here 1 is the result that grants, unlike the other answers in these tests, where 0 does. It is
// sent first, so an answer with 0 or 2 that wrongly took effect would overwrite the id and the
// token.
TEST_F(EnteringTheGame, OnlyAGrantedPlatformAnswerReplacesTheIdAndToken) {
    for (const int result : {1, 0, 2}) {
        auto answer = WithResult<PktSC_AckPlatformInfo>(result);
        // The id is too large for 32 bits, so shortening it on the way would show: 5000000000 + 1
        // must come back as 5000000001.
        answer.userId = 5'000'000'000 + result;
        answer.token = std::to_string(result);
        server.Answer(answer);
    }
    EXPECT_EQ(PlatformLogin().userId, "5000000001");
    EXPECT_EQ(PlatformLogin().accessToken, "1");
}

}  // namespace
}  // namespace tavimor::test
