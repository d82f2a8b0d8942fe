/*
 * Fills the player's bag, feeds server answers and Lua calls to the client, and compares the
 * resulting card lists, request bodies and events. Own gives the cards the ids (1, 9), (2, 9) and
 * so on; scripts name a card by its index in the bag, while requests carry its id. Bag, teams and
 * bank are shared state, so the lines of a test build on one another: when a card leaves the bag,
 * the indexes behind it move down, and later calls must use the new ones.
 */
#include "core/tables/skills.h"
#include "player/card_bank.h"
#include "player/constants.h"
#include "player/user_data.h"
#include "support/game/card_test.h"
#include "support/hex.h"

namespace tavimor::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class CardAnswers : public CardTest {
protected:
    // Defines the Lua function that the order checks call. It joins the index found at each
    // position into one text, so five cards read as 13024, and a lookup that fails adds -1. The
    // text stays readable while indexes have one digit. The getter is looked up by name, which
    // lets the same loop read the hero lists.
    CardAnswers() {
        RunChunk(R"(function order(type, getter)
            local indexes = ""
            for position = 0, Global:GetCardCount() - 1 do
                indexes = indexes .. Global[getter or "GetCardIndexByOrder"](Global, type, position)
            end
            return indexes
        end)");
    }
};

TEST_F(CardAnswers, AnUpdateReplacesInPlaceOrAppends) {
    Own({{.templateId = kFox}, {.templateId = kFox}});
    EXPECT_EQ(Call("order(0)"), "01");
    // The count 0200 announces two records. The first has the id (2, 9), which the bag already
    // holds at index 1, so it is rewritten there. The second has 0xfffffffe, read unsigned as
    // 4294967294, and is appended at index 2.
    server.AnswerBody(13,
                      Hex("00 00 0200"
                          "02000000 09000000 0200 0700 0100 0200 0300 0400 0500 02 03 0c000000 0d000000 06 ffffffff"
                          "feffffff 09000000 0300 0100 0000 0000 0000 0000 0000 01 00 ffffffff 00000000 01 00000000"));
    // A refused answer follows, and the three cards must still be there afterwards.
    server.Answer(WithResult<PktSC_AckCardInfo>(1));
    // Both halves of an id have to match: (1, 8) gives -1 although (1, 9) is in the bag.
    ExpectCalls({{"order(0)", "120"},
                 {"Global:GetCardInfo(1)", "2 7 0 1 12 13 2 9 2 3 4 5"},
                 {"Global:GetHeroBaseInfo(1, 'max_level'), Global:IsCardLocked(1)", "20 true"},
                 {"Global:GetHeroBaseInfo(2, 'mId')", "4294967294 9"},
                 {"Global:GetCardIndexById(4294967294, 9), Global:GetCardIndexById(1, 8)", "2 -1"},
                 {"Global:GetCardObtainStatus(3), Global:GetCardObtainStatus(4)", "1 0"}});
}

TEST_F(CardAnswers, EachOrderHasItsKeysAndSomePutTheTeamsFirst) {
    SetTable(Table::ActiveSkills, {{7, {{kActiveSkills["name"], "Bite"}}}});
    Player<ServerConstants>().g_nInitSkill.Overwrite({5});
    // The values differ enough to tell the orders apart. Breach stages 1, 3, 1, 2, 1 make order 0
    // run down from cards 1 and 3 (13024) and order 1 run up to them (40231). Proficiency 9 and 5
    // put cards 2 and 1 first in order 5.
    Own({{.templateId = kFox, .level = 10, .freePoints = 2, .breachStage = 1, .profLevel = 1},
         {.templateId = kWolf, .level = 30, .freePoints = 0, .breachStage = 3, .stateBits = 2, .profLevel = 5},
         {.templateId = kOwl, .level = 10, .freePoints = 1, .breachStage = 1, .stateBits = 1, .profLevel = 9},
         {.templateId = kFox, .level = 4, .freePoints = 3, .breachStage = 2, .stateBits = 3, .profLevel = 1},
         {.templateId = kStatue, .level = 12, .freePoints = 5, .breachStage = 1, .profLevel = 1}});
    ExpectCalls({{"order(0), order(1), order(3), order(4), order(5)", "13024 40231 01324 42013 21340"},
                 {"order(7), order(9), order(10), order(11), order(13)", "13024 20413 02431 01234 13042"},
                 {"order(14), order(-1), Global:GetCardIndexByOrder(0, 5)", "-1-1-1-1-1 -1-1-1-1-1 -1"},
                 {"order(0, 'GetHeroIndexByOrder'), order(3, 'GetHeroIndexByOrder')", "12304 10234"},
                 {"order(4, 'GetHeroIndexByOrder'), order(5, 'GetHeroIndexByOrder')", "12304 13024"}});

    // Changing a team does not sort again by itself, so order 0 still reads 13024 until the list
    // is refreshed.
    SetTeam(0, {4, 0});
    SetTeam(1, {2});
    EXPECT_EQ(Call("order(0)"), "13024");
    RunChunk("Global:RefreshSortList() Global:ReSortCardListByLeader(0, 1) Global:OnChangeLockState(1)");
    // Team cards 2, 4 and 0 now lead order 0, while order 1 ignores teams and stays 40231. The
    // hero list starts with cards 4 and 0 of team 0 and leaves card 2 in its normal place.
    ExpectCalls({{"order(0), order(1), order(7), order(8), order(12)", "24013 40231 21304 40132 24031"},
                 {"order(0, 'GetHeroIndexByOrder')", "40123"}});
}

TEST_F(CardAnswers, RequestsNameOnlyCardsThatExist) {
    Own({{.templateId = kFox}, {.templateId = kFox}});
    // Two cards mean the indexes 0 and 1. Index 2, index -1 or a point text with three numbers
    // instead of four stops the request before it is sent.
    RunChunk(R"(Global:ReqCardBreach(0, 2) Global:ReqCardSkillUp(0, -1) Global:ReqResetCard(2)
                Global:ReqAddPointToHero(0, '1|2|3') Global:ReqCardExchange(1, 0, 1, 2, 5)
                Global:ReqCardQualityUp(2) Global:ReqLockCard(0, 1))");
    EXPECT_THAT(server.TakeRequestIds(), IsEmpty());

    // In a list of indexes a missing one is skipped: '1|99|0' sends two ids, in the order given. A
    // list that is too long is cut, here from 130 entries to 120, and repeated indexes count each
    // time.
    RunChunk(R"(Global:ReqNewLockCards('1|99|0') Global:ReqDecomposeCard(('0|'):rep(130), 1) Global:ReqCardBreach(1, 0)
                Global:ReqAddPointToHero(0, '1|2|3|4') Global:ReqCardExchange(7, 0, 1, 0, 5))");
    EXPECT_EQ(server.ExpectBody(95), Hex("88776655 44332211 02000000 02000000 09000000 01000000 09000000"));
    EXPECT_EQ(server.ExpectBody(99).size(), 13 + 8 * 120);
    // The two halves of the account id stand in the opposite order from request 95, so the layouts
    // cannot share one prefix.
    EXPECT_EQ(server.ExpectBody(91), Hex("44332211 88776655 02000000 09000000 01000000 09000000"));
    EXPECT_EQ(server.ExpectBody(93), Hex("44332211 88776655 01000000 09000000 0100 0200 0300 0400"));
    EXPECT_EQ(server.ExpectBody(185),
              Hex("88776655 44332211 05000000 0700 01000000 09000000 02000000 09000000 01000000 09000000"));
    // The skill request has the same layout as the quality request and names card 1 alone; the
    // material index 0 does not appear in it.
    RunChunk("Global:ReqCardQualityUp(1) Global:ReqCardSkillUp(1, 0)");
    EXPECT_EQ(server.ExpectBody(89), Hex("44332211 88776655 02000000 09000000"));
    EXPECT_EQ(server.ExpectBody(87), Hex("44332211 88776655 02000000 09000000"));

    // The two bytes feff are read as a signed number, which is why the event reports -2.
    server.AnswerBody(186, Hex("00 feff"));
    server.Answer(WithResult<PktSC_ReqCardStarUp>(0));
    EXPECT_THAT(server.TakeRequestIds(), ElementsAre(12, 217));
    EXPECT_THAT(TakeGameEvents(), ElementsAre("GED_CARD_EXCHANGE_SUCCESS(-2)", "GED_CARD_QUALITYUP_RESULT(0)"));
}

TEST_F(CardAnswers, MaterialIsFreeAndItsRemovalShiftsTheIndexes) {
    // Four foxes differ in what keeps them from being material: card 1 is locked by the arena,
    // card 3 by the player, and card 2 has a higher stage.
    Own({{.templateId = kFox, .breachStage = 1},
         {.templateId = kFox, .breachStage = 1, .stateBits = CardInfo::kArenaLocked},
         {.templateId = kFox, .freePoints = 9, .breachStage = 2},
         {.templateId = kFox, .breachStage = 1, .stateBits = CardInfo::kPlayerLocked},
         {.templateId = kOwl}});
    ExpectCalls({{"Global:CanHeroBreach(0), Global:CanHeroBreach(2), Global:CanHeroSkillUp(0)", "false true true"},
                 {"Global:CanHeroQualityUp(2), Global:CanHeroQualityUp(3)", "false true"}});
    // With card 0 in a team, card 2 can no longer breach, although the locked foxes 1 and 3 are
    // still in the bag.
    SetTeam(1, {0});
    RunChunk("Global:AddMaterialCard(4) Global:AddMaterialCard(2) Global:InitMaterialCardListTemp()");
    // These calls run in order and change the bag. The breach uses up card 0, so card 2 becomes
    // index 1 and rises from stage 2 to 3. The second quality call returns nothing and costs
    // nothing.
    ExpectCalls({
        {"Global:CanHeroBreach(2), Global:GetHeroCardNumById(1), Global:GetExchangeStuffCardById(1)", "false 2 1"},
        {"Global:GetMaterialCardListTemp()", "2 2 4"},
        {"Global:GetMaterialCardHigherCertainStarAmount(2)", "2 3"},
        {"Global:OnCardBreach(2, 0, 1000), Global:GetHeroBaseInfo(1, 'break_point')", "1 3"},
        {"Global:GetMaterialCardHigherCertainStarAmount(2)", ""},
        {"Global:OnCardQualityUp(1, 50), Global:GetHeroBaseInfo(1, 'break_point')", "1 1"},
        {"Global:OnCardQualityUp(1, 50)", ""},
    });
    // Cards 0 and 2 go and index 7 is skipped, which moves the fox with id (3, 9) to index 0.
    // Allotting 1 + 2 + 3 points leaves 3 of its 9 free points, and the reset below brings back
    // all 9.
    RunChunk("Global:OnDecomposeCards('0|2|7', 300, 1) Global:OnAllotPoint(0, '1|2|3|0')");
    EXPECT_EQ(Call("Global:GetCardCount(), Global:GetNextCardIndex(0), Global:GetCardInfo(0)"),
              "2 3 2 1 0 3 -1 0 3 9 1 2 3 0");
    RunChunk("Global:OnResetPoint(0) Global:SetCardExchangeProgress(4, 1) Global:SetCardExchangeProgress(3, 100)");
    ExpectCalls({{"Global:GetHeroBaseInfo(0, 'left_point'), Global:GetCardExchangeProgress(3)", "9 0"},
                 {"Global:GetCardExchangeProgress(4)", ""}});
    // Gold fell by 1000 for the breach and 50 for the one quality step that succeeded.
    EXPECT_EQ(std::pair(GetUserInfo().golds, GetUserInfo().cardSoul), std::pair(-1050, 300));
}

TEST_F(CardAnswers, ASkillIsRaisedWithOrWithoutMaterial) {
    Own({{.templateId = kFox, .stateBits = CardInfo::kArenaLocked},
         {.templateId = kFox, .stateBits = CardInfo::kPlayerLocked},
         {.templateId = kFox, .profLevel = 1}});
    EXPECT_EQ(Call("Global:CanHeroResolve()"), "true");
    // Card 2 was the last one that could be resolved, since the other two are locked.
    SetTeam(0, {2});
    EXPECT_EQ(Call("Global:CanHeroResolve()"), "false");
    GetUserInfo().golds = 100;
    // Using card 0 as material moves card 2 to index 1, which is the value returned. The next call
    // names a missing material and charges nothing, so gold ends at 100 - 30 = 70. A Lua call
    // without a result shows as nil when further values follow it, and as empty text when it is
    // last.
    ExpectCalls({{"Global:OnCardSkillUp(2, 0, 30), Global:GetHeroBaseInfo(1, 'prof_level')", "1 2"},
                 {"Global:OnCardSkillUp(1, 5, 30)", ""},
                 {"Global:OnCardSkillUpNew(1)", ""},
                 {"Global:OnCardSkillUpNew(7), Global:GetHeroBaseInfo(1, 'prof_level')", "nil 3"}});
    EXPECT_EQ(GetUserInfo().golds, 70);
}

TEST_F(CardAnswers, TheBankListIsReplacedAndSortedUnlessItIsRefused) {
    auto answer = WithResult<PktSC_AckCardBankInfo>(0);
    answer.cards.resize(3);
    server.Answer(answer);
    // The owl is sent first, yet the fox is read at index 0 below, because the list is sorted
    // after it is replaced.
    answer.cards = {{.cardId = {1, 9}, .templateId = kOwl}, {.cardId = {2, 9}, .templateId = kFox}};
    server.Answer(answer);
    EXPECT_THAT(TakeGameEvents(), IsEmpty());

    // Five refusals give four prompts, so one of these results passes silently. The two cards stay
    // listed.
    for (const int result : {1, 2, 3, 4, 5}) server.Answer(WithResult<PktSC_AckCardBankInfo>(result));
    EXPECT_THAT(TakeGameEvents(),
                ElementsAre("GED_SHOW_PROMPT(MoveCardNotFind)", "GED_SHOW_PROMPT(MoveCardInTeam)",
                            "GED_SHOW_PROMPT(BagSpaceNotEnough)", "GED_SHOW_PROMPT(BankSpaceNotEnough)"));
    ExpectCalls({{"Global:GetStorageCardCount(), Global:GetCardCount()", "2 0"},
                 {"Global:GetStorageCardByIndex(0, 'mId')", "2 9"}});
}

TEST_F(CardAnswers, BoughtBankPlacesShowAtOnce) {
    GetUserInfo().bankSize = 20;
    RunChunk("Global:ReqBuyBankCardInfo()");
    EXPECT_EQ(server.ExpectBody(159), Hex("88776655 44332211"));
    // The refusal must add nothing: 20 places grow by 5 once.
    for (const int result : {1, 0}) server.Answer(WithResult<PktSC_AckBuyBank>(result));
    EXPECT_EQ(GetUserInfo().bankSize, 25u);
    EXPECT_THAT(server.TakeRequestIds(), ElementsAre(10, 47));
    EXPECT_THAT(TakeGameEvents(), ElementsAre("GED_STORAGE_EXTENSION", "GED_SHOW_PROMPT(s_shop_buy_success)"));
}

TEST_F(CardAnswers, BankMovesCancelOutAndAreSentFiveTimesAtMost) {
    Own({{.templateId = kFox}, {.templateId = kWolf}, {.templateId = kOwl}});
    // The second call takes the wolf, which moved to index 0 when the fox left. Index 5 matches no
    // card and is ignored.
    RunChunk("Global:MoveBagCardToBank(0) Global:MoveBagCardToBank(0) Global:MoveBagCardToBank(5)");
    ExpectCalls({{"Global:GetStorageCardByIndex(0, 'total_hp'), Global:GetStorageCardByIndex(0, 'mId')", "0 2 9"},
                 {"Global:GetStorageCardByIndex(0, 'total_magic_defend')", ""}});
    // Index 0 in the bank is the wolf. Taking it back cancels its pending move, so the fox's move
    // alone is sent.
    RunChunk("Global:MoveBankCardToBag(0) Global:ReqMoveBankCardInfo()");
    EXPECT_EQ(Call("Global:GetCardCount(), Global:GetStorageCardCount(), Global:GetBankCardCount()"), "2 1 1");
    // The first request comes from the script and the other four are repeats after a refusal. The
    // fifth refusal sends nothing more and raises the prompt.
    for (int attempt = 0; attempt < 5; ++attempt) {
        EXPECT_EQ(server.ExpectBody(161), Hex("88776655 44332211 0100 01000000 09000000 01"));
        server.Answer(WithResult<PktSC_AckMoveCard>(1));
    }
    EXPECT_THAT(server.TakeRequestIds(), IsEmpty());
    EXPECT_THAT(TakeGameEvents(), ElementsAre("GED_SHOW_PROMPT(eMoveCardResult_NotFindCard)"));

    // Given up on, the move stays, also through a reset.
    CPlayerData::SharedData()->ResetData();
    EXPECT_EQ(Call("Global:GetBankCardCount()"), "1");
}

TEST_F(CardAnswers, MoreMovesThanARequestHoldsGoOutInTwo) {
    for (int number = 0; number < 241; ++number) Player<Cards>().AddCard({.id = {number, 9}});
    // Each move shifts the rest down, so index 0 is a new card every time. A request holds 240
    // moves, which leaves one for the second.
    RunChunk("for i = 1, 241 do Global:MoveBagCardToBank(0) end Global:ReqMoveBankCardInfo()");
    for (const size_t count : {240, 1}) {
        EXPECT_EQ(server.Expect<PktCS_ReqMoveCard>().moves.size(), count);
        server.Answer(WithResult<PktSC_AckMoveCard>(0));
    }
    // Both answers together raise a single event.
    EXPECT_THAT(TakeGameEvents(), ElementsAre("GED_STORAGE_MOVECARD"));
    EXPECT_EQ(Call("Global:GetBankCardCount()"), "0");
}

}  // namespace
}  // namespace tavimor::test
