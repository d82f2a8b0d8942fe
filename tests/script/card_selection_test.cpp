/*
 * Drives the Lua functions for choosing cards, reading them and asking the server about cards and
 * teams. Each test puts cards into the player's list or values into the selection through Lua,
 * then compares what the getters return as text. The material selection exists twice, as a main
 * set and a working copy that is filled from it on demand and then changes alone. The last tests
 * look at the requests that reach the test server, or at their absence.
 */
#include "player/cards.h"
#include "player/teams.h"
#include "protocol/cards.h"
#include "protocol/teams.h"
#include "support/game/online_test.h"

namespace tavimor::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class CardFunctions : public OnlineTest {
protected:
    // Cards (1, 9), (2, 9) and so on, of the given qualities.
    static void Own(std::initializer_list<int32_t> qualities) {
        // The id number starts at 1 but Lua's card index starts at 0, so index 0 is card (1, 9).
        // The template follows from the quality: quality 1 gives template 11.
        for (int32_t number = 1; const int32_t quality : qualities)
            Player<Cards>().AddCard({.id = {number++, 9}, .templateId = 10 + quality, .quality = quality});
    }
};

TEST_F(CardFunctions, MaterialSetsAreOrderedAndTheWorkingCopyStandsApart) {
    ExpectCalls({{"Global:GetMaterialCardList()", "0"}, {"Global:HasMaterialCard(7)", "false"}});
    // The second 7 is a duplicate and 5 was never added, so neither changes the main set.
    // Initialising the copy throws away the 1 added before it, and 3.9 is cut to 3. Removing 7
    // then touches the copy alone.
    RunChunk(R"(
        Global:AddMaterialCard(7) Global:AddMaterialCard(2) Global:AddMaterialCard(7) Global:RemoveMaterialCard(5)
        Global:AddMaterialCardTemp(1) Global:InitMaterialCardListTemp()
        Global:AddMaterialCardTemp(3.9) Global:RemoveMaterialCardTemp(7))");
    // The getters return the size first and then the members in ascending order, so "2 2 7" is two
    // members, 2 and 7.
    ExpectCalls({
        {"Global:GetMaterialCardList()", "2 2 7"},
        {"Global:HasMaterialCard(7), Global:HasMaterialCard(3)", "true false"},
        {"Global:GetMaterialCardListTemp()", "2 2 3"},
    });
    RunChunk("Global:ClearMaterialCardList()");
    ExpectCalls({{"Global:GetMaterialCardList()", "0"}, {"Global:GetMaterialCardListTemp()", "2 2 3"}});
    RunChunk("Global:ClearMaterialCardListTemp()");
    EXPECT_EQ(Call("Global:GetMaterialCardListTemp()"), "0");
}

TEST_F(CardFunctions, QualityCountOverTheWorkingCopy) {
    Own({3, 5, 4});
    RunChunk("Global:AddMaterialCardTemp(0) Global:AddMaterialCardTemp(1) Global:AddMaterialCardTemp(2)");
    // The first value counts the cards of at least the asked quality. The second is the highest
    // quality among them, but not below the one asked for: 4 finds 5 and 4 and gives 5, while 6
    // finds none and stays 6. The error speaks of param 2 because the colon call passes Global as
    // param 1.
    ExpectCalls({
        {"Global:GetMaterialCardHigherCertainStarAmount(4)", "2 5"},
        {"Global:GetMaterialCardHigherCertainStarAmount(6)", "0 6"},
        {"Global:GetMaterialCardHigherCertainStarAmount()",
         "ToLua Error 'CGlobalScriptFuntion::GetMaterialCardHigherCertainStarAmount' Param 2 is not Number."},
    });
    // Only indexes 0 to 2 hold cards. One member without a card makes the whole call return
    // nothing.
    RunChunk("Global:AddMaterialCardTemp(3)");
    EXPECT_EQ(Call("Global:GetMaterialCardHigherCertainStarAmount(1)"), "");
}

// Nothing gives the evolution slots any, so the setters have nothing to set.
TEST_F(CardFunctions, EvolutionSlotsOutsideTheListAreIgnored) {
    RunChunk("Global:AddEvolveMaterial(-1, 4) Global:AddEvolveMaterial(0, 4) Global:AddEvolveMaterial(0)");
    RunChunk("Global:RemoveEvolveMaterial(0) Global:RemoveEvolveMaterial(-1)");
    ExpectCalls({
        {"Global:GetEvolveMaterialByIndex(-1), Global:GetEvolveMaterialByIndex(0)", "-1 -1"},
        {"Global:AddEvolveMaterial()", "ToLua Error 'CGlobalScriptFuntion::AddEvolveMaterial' Param 2 is not Number."},
    });
}

TEST_F(CardFunctions, CardValuesAndTeamMembers) {
    // The values near the sign limit show how each is passed on: the time 0xFFFFFFFE arrives
    // signed, as -2, while the -2 in the id arrives unsigned, as 4294967294.
    Player<Cards>().AddCard({.id = {-2, 9},
                             .templateId = 4,
                             .level = 7,
                             .captainSkillId = 12,
                             .learnableSkillId = -1,
                             .getTime = 0xFFFFFFFE,
                             .leftPoint = 3,
                             .points = {{20, 21, 22, 23}}});
    Own({1});
    // The setter takes team, place and card index, but GetMemberCardId takes the place first and
    // the team last.
    RunChunk("Global:SetTeamMember(0, 0, 1) Global:SetTeamMember(0, 1, 0)");
    // Lua keeps all results of the last call in a list and exactly one of each earlier call. When
    // both return nothing, the text is therefore a single nil. The keys are case-sensitive, so
    // tableId finds nothing.
    ExpectCalls({
        {"Global:GetCardInfo(0)", "4 7 -2 3 12 -1 4294967294 9 20 21 22 23"},
        {"Global:GetCardInfo(2), Global:GetCardInfo(-1)", "nil"},
        {"Global:GetMemberCardId(0, 'TableId', 0), Global:GetMemberCardId(1, 'ServerId', 0)", "11 4294967294 9"},
        {"Global:GetMemberCardId(2, 'ServerId', 0), Global:GetMemberCardId(0, 'ServerId', 1)", "nil"},
        {"Global:GetMemberCardId(0, 'tableId', 0), Global:GetMemberCardId(0, nil, 0)", "nil"},
    });
}

TEST_F(CardFunctions, FixedAnswersAndRetiredCallsSendNothing) {
    Own({1, 2});
    ExpectCalls({
        {"Global:GetCardCount(), Global:GetCardMaxCount()", "2 120"},
        {"Global:GetBankIndexByOrder(0), Global:GetBankIndexByOrder(-5)", "0 0"},
        {"Global:GetCardCollectionCount(), Global:CheckCardInCollectionByID(3), "
         "Global:CheckCardInCollectionByID(-1)",
         "0 2 2"},
        {"Global.AddCard(), Global.RequestTeamOrderById(1)", "nil"},
        {"Global:RequestTeamOrder(2)", ""},
        {"Global:RequestTeamOrder()", "ToLua Error 'CGlobalScriptFuntion::RequestTeamOrder' Param 2 is not Number."},
    });
    // The frames run first, so that a request still waiting to be sent would show up in the check.
    RunFrames();
    EXPECT_THAT(server.TakeRequestIds(), IsEmpty());

    RunChunk("Global:ClearCard()");
    EXPECT_EQ(Call("Global:GetCardCount(), Global:GetCardMaxCount()"), "0 120");
}

TEST_F(CardFunctions, EachRequestSendsOne) {
    RunChunk("Global:RequestCardInfo() Global:RequestTeamInfo() Global:RequestPvPTeamInfo()");
    EXPECT_EQ(server.Expect<PktCS_ReqCardInfo>().mode, 0u);
    EXPECT_THAT(server.TakeRequestIds(), ElementsAre(PktCS_ReqTeamInfo::kId, PktCS_ReqPvpTeamInfo::kId));
}

}  // namespace
}  // namespace tavimor::test
