/*
 * Checks the dungeon team (0) and the PvP team (1) from both sides: raw packet bodies and script
 * calls go in, and requests, events and script results come out. Scripts name a card by its index
 * in the owned list, while packets name it by a pair of numbers; the card at index 0 travels as 1
 * and 9. Both teams have five places with -1 for a gap, and the tests follow where such gaps are
 * kept and where they are dropped. The later tests build on a team set directly and look at
 * membership, line-ups and skills.
 */
#include "protocol/teams.h"

#include "core/tables/skills.h"
#include "player/cards.h"
#include "player/teams.h"
#include "player/user_data.h"
#include "support/console_capture.h"
#include "support/game/card_test.h"
#include "support/hex.h"

namespace tavimor::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Owns three cards at indexes 0, 1 and 2, whose packet ids are 1, 2 and 3, each with 9. The first
// two share leader skill 12 and the third is given none, which the captain skill test relies on.
class TeamAnswers : public CardTest {
protected:
    TeamAnswers() {
        Own({{.templateId = kFox, .leaderSkill = 12}, {.templateId = kWolf, .leaderSkill = 12}, {.templateId = kOwl}});
    }
};

TEST_F(TeamAnswers, TheDungeonTeamTravelsWithoutItsGaps) {
    // The two ids in this body are 3 and 9, the card at index 2, and 7 and 9, which no owned card
    // has. The second still counts as a member, so the count is 2 while its place reads as -1.
    server.AnswerBody(19, Hex("00 00 01 0001000100 03000000 09000000 07000000 09000000"));
    // Lua cuts a call that is not last in a list to its first value, so the leading call adds one
    // value to each expected text.
    ExpectCalls({{"Global:GetTeamMemberNum(0), Global:GetTeamBaseInfo(0)", "2 2 -1 -1 -1 -1"},
                 {"Global:GetMemberCardId(0, 'TableId', 0), Global:GetTeamMemberCardId(1, 0)", "3 4294967295 -1"},
                 {"Global:GetPvPTeamMemberCardId(0)", "-1 -1"},
                 {"Global:SortTeamMember(2, -1, 0, 1)", "1 0 2 -1"}});

    // None of these texts may send a request: the first has one field instead of eight, and the
    // last names index 3 although three cards are owned.
    RunChunk(
        "for _, text in ipairs{'0', '0|0|1|0|1|2|-1|-1', '0|0|0|0|3|-1|-1|-1'} do Global:ReqChangeTeamCard(text) end");
    EXPECT_THAT(server.TakeRequestIds(), IsEmpty());
    // The last five fields are the places: 1, gap, 0, gap, gap. The request closes the gaps and
    // sends a count of 2 with cards 2 and 1, and the second request carries a count of 0.
    RunChunk("Global:ReqChangeTeamCard('0|0|0|1|-1|0|-1|-1') Global:SetCurTeamIndex(0)");
    EXPECT_EQ(server.ExpectBody(31), Hex("44332211 88776655 00 02 02000000 09000000 01000000 09000000"));
    EXPECT_EQ(server.ExpectBody(31), Hex("44332211 88776655 00 00"));
    // The gap is kept on the client, and the new team is in place before the answer comes.
    EXPECT_EQ(Call("Global:GetTeamBaseInfo(0)"), "1 -1 0 -1 -1");
    server.Answer(WithResult<PktSC_AckTeamCard>(0));
    EXPECT_THAT(TakeGameEvents(), ElementsAre("GED_USER_DATA_CHANGED_TEAM_INFO"));
}

TEST_F(TeamAnswers, ThePvPTeamKeepsItsGapsAndStandsAsTheCodeSays) {
    SetTeam(0, {0, 0});
    // The five places are in the second text; the reads below give back its gap between cards 2
    // and 0.
    RunChunk("Global:ReqPvPChangeTeamCard('0|1') Global:ReqPvPChangeTeamCard('2|-1|0|-1|-1')");
    const auto request = server.Expect<PktCS_ReqUpdatePVPTeam>();
    EXPECT_EQ(request.member_count, 2);
    EXPECT_EQ(Call("Global:GetBattleTeamMemberNum(), Global:GetTeamBaseInfo(1)"), "3 2 -1 0 -1 -1");

    GetUserInfo().pvpLineup = 39001;
    // Sending the requested team back as the answer checks that gaps survive both ways.
    auto answer = WithResult<PktSC_AckPVPTeamInfo>(0);
    answer.team = request.team;
    server.Answer(answer);
    EXPECT_THAT(TakeGameEvents(), ElementsAre("GED_PVP_TEAM_SUCCESS"));
    // Places become cells of the line-up: card 3 from the first place is in cell 5 and card 1 from
    // the third is in cell 1. Cell 2 is empty, and cell 6 gives no values.
    ExpectCalls({{"Global:GetPvPLineupDataItem(1)", "1 9 0"},
                 {"Global:GetPvPLineupDataItem(2)", "4294967295 -1 0"},
                 {"Global:GetPvPLineupDataItem(5)", "3 9 0"},
                 {"Global:GetPvPLineupDataItem(6)", ""}});
    const Teams& teams = Player<Teams>();
    ASSERT_NE(teams.GetPvPTeamCardInfo(0), nullptr);
    ASSERT_NE(teams.GetPvPTeamCardInfo(2), nullptr);
    EXPECT_EQ(std::tuple(teams.GetPvPTeamCardInfo(0)->templateId, teams.GetPvPTeamCardInfo(2)->templateId),
              std::tuple(kOwl, kFox));
    // Place 1 is a gap inside the team and 4 one at its end; -1 and 5 lie outside the five places.
    for (const int32_t none : {-1, 1, 4, 5}) EXPECT_EQ(teams.GetPvPTeamCardInfo(none), nullptr) << none;
}

TEST_F(TeamAnswers, ACardIsFoundInTheTeamsItStandsIn) {
    SetTeam(0, {0});
    // Index 9 is not owned. GetTeamMemberNum still counts it, giving 2, but the team reads it as
    // -1 and IsCardInTeam denies it.
    RunChunk("Global:SetPvPTeamMember(7, 0, 1) Global:SetPvPTeamMember(7, 1, 9) Global:SetPvPTeamCombatPower(1234)");
    ExpectCalls({
        {"Global:GetPvPTeamCombatPower(), Global:GetTeamSize()", "1234 1 0"},
        {"Global:IsCardInTeam(0), Global:IsCardInTeam(1), Global:IsCardInTeam(2), Global:IsCardInTeam(9)",
         "true true false false"},
        {"Global:IsCardInSelectTeam(0, 0), Global:IsCardInSelectTeam(0, 1), Global:IsCardInSelectTeam(1, 1)",
         "true false true"},
        {"Global:IsCardInSelectTeam(1, 2), Global:IsCardInCurTeam(0), Global:IsCardInCurTeam(1)", "false true false"},
        {"Global:GetTeamMemberNum(1), Global:GetPvPTeamBaseInfo()", "2 1 -1 -1 -1 -1"},
        {"Global:GetPvPTeamMemberCardId(0)", "2 9"},
        {"Global:GetPvPTeamMemberCardId(1)", "-1 -1"},
    });
    // IsCardInCurTeam follows this id: card 0 is in the dungeon team and card 1 in the PvP team,
    // so the two answers swap.
    Player<Teams>().nowTeamId = kPvPTeam;
    EXPECT_EQ(Call("Global:IsCardInCurTeam(0), Global:IsCardInCurTeam(1), Global:GetTeamSize()"), "false true 1 1");
}

// Cell 6 is refused without a line of output, and the PvP calls print nothing, so the capture
// holds one line for the set and one for the get of cell 3.
TEST_F(TeamAnswers, TheDungeonLineUpIsFollowedOnStandardOutput) {
    ConsoleCapture console;
    RunChunk("Global:SetLineupDataItem(3, 17, 2, 1) Global:SetLineupDataItem(6, 18, 2, 1)");
    RunChunk("Global:SetPvPLineupDataItem(1, 19, 2, 0) Global:GetPvPLineupDataItem(1)");
    EXPECT_EQ(Call("Global:GetLineupDataItem(3)"), "17 2 1");
    EXPECT_EQ(Call("Global:GetLineupDataItem(6)"), "");
    EXPECT_EQ(console.Take(), Out("set cardId:17\ncardId:17\n"));
}

TEST_F(TeamAnswers, ACaptainSkillGrowsWithThoseWhoShareIt) {
    // The column is picked by how many members share the skill: two give column 6 and 20, three
    // give column 7 and 30.
    SetTable(Table::CaptainSkillBonuses, {{12, {{5, "10|1"}, {6, "20"}, {7, "30"}}}});
    SetTeam(0, {0, 2, -1, 1});
    EXPECT_EQ(Call("Global:GetCaptainSkillPercent(0), Global:GetCaptainSkillPercent(1)"), "20 0");

    // Index 3 is past the owned cards, so the first request expected is the reset for the card at
    // index 2.
    RunChunk("Global:RequestCaptainLearnSkill(3) Global:ResetCaptainLearnSkill(2, 1)");
    EXPECT_EQ(server.ExpectBody(63), Hex("44332211 88776655 03000000 09000000 01000000"));
    server.AnswerBody(64, Hex("00 0c000000 05000000 02000000"));
    // A failed answer may end after its result byte; it brings a prompt, and the next answer is
    // handled as usual.
    server.AnswerBody(62, Hex("ff"));
    // The id 1 and 7 matches no owned card, yet the learned skill is still announced.
    server.AnswerBody(62, Hex("00 0100000007000000 0d000000 ffffffff"));
    EXPECT_THAT(TakeGameEvents(), ElementsAre("GED_RESET_COLLEGE_SKILL_ID(12, 5)", "GED_SHOW_PROMPT(TableInitError)",
                                              "GED_LEARN_COLLEGE_SKILL(13)"));
    EXPECT_EQ(GetUserInfo().usedFreeResetTimes, 2);
    RunChunk("Global:SetCardCaptainSkill(2, 12)");
    EXPECT_EQ(Call("Global:GetCaptainSkillPercent(0)"), "30");
}

TEST_F(TeamAnswers, AComboIsLitWhenAllItsMembersAreInTheTeam) {
    // The second row lists 71 twice, though neither team below holds a card twice.
    SetTable(Table::ComboSkills,
             {{0, {{kComboSkills["members"], "71|73"}}}, {1, {{kComboSkills["members"], "72|71|71"}}}});
    SetTeam(0, {0, 2});
    SetTeam(1, {0, 1});
    // There are three combo skills, so index 3 is past the end and gives no value. For template 72
    // the last argument picks the team: true for team 1, false for team 0.
    ExpectCalls({
        {"Global:GetHeroSkillCount(1, 'combo_skill')", "3"},
        {"Global:GetHeroComboSkillColorByIndex(1, 0, 1), Global:GetHeroComboSkillColorByIndex(1, 0, 2)", "1 0"},
        {"Global:GetHeroComboSkillColorByIndex(1, 2, 2), Global:GetHeroComboSkillColorByIndex(1, 3, 2)", "1"},
        {"Global:CardIsSameComboSkillIdWithTeam(72, 2, 1), Global:CardIsSameComboSkillIdWithTeam(72, 2, 0)",
         "true false"},
        {"Global:CardIsSameComboSkillIdWithTeam(71, 0, 1)", "false"},
    });
}

}  // namespace
}  // namespace tavimor::test
