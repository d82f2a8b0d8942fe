/*
 * Checks the attribute totals that Lua gets for owned cards, and the planning and applying of a
 * level up. The fixture owns five cards and defines a Lua function, totals, that asks one getter
 * for eight attributes in a fixed order, so that a whole card compares as one string. The tests
 * then add treasures, equipment and gems, or money and level costs, and see which getters take
 * them into account. A level up goes in three steps: Lua sends the request, the server's answer
 * raises an event, and a separate call changes the card and charges the user.
 */
#include "core/tables/cards.h"
#include "core/tables/equipment.h"
#include "core/tables/gems.h"
#include "core/tables/treasures.h"
#include "player/equipment.h"
#include "player/treasures.h"
#include "player/user_data.h"
#include "support/game/card_test.h"
#include "support/hex.h"

namespace tavimor::test {
namespace {

using testing::ElementsAre;

class CardAttributes : public CardTest {
protected:
    // Three cards alike but for their template, and a fox at the last level of its stage.
    CardAttributes() {
        const auto card = [](uint16_t templateId, uint16_t level) {
            return CardInfo{.templateId = templateId,
                            .level = level,
                            .forcePoints = 3,
                            .intelligencePoints = 2,
                            .physicalPoints = 1,
                            .celerityPoints = 2,
                            .breachStage = 1};
        };
        // The tests address cards by their place here, from 0. The fifth has a template without a
        // row, and index 5 is already outside the list.
        Own({card(kFox, 5), card(kOwl, 5), card(kStatue, 5), card(kFox, 10), card(77, 5)});
        // A nil becomes a dash, which keeps the eight places aligned. Zero counts as true in Lua,
        // so a real 0 stays 0. The extra argument is a level for one getter and a list of points
        // for another.
        RunChunk(R"(function totals(getter, index, extra)
            local values = {}
            for key in ("hp attack defend magic_defend celerity hit_rate dodge_rate critical_rate"):gmatch("%S+") do
                values[#values + 1] = Global[getter](Global, index, "total_" .. key, extra) or "-"
            end
            return unpack(values)
        end)");
    }
};

TEST_F(CardAttributes, FollowTheProfessionAndAreZeroWithoutARow) {
    // Totals round half up at the end: 31 * 1.5 * 1.5 is 69.75 and gives 70, and 44.5 gives 45. A
    // card without a row has zeros from GetHeroBaseInfo but nil from the Ex getter, and an index
    // outside the list has nil from GetHeroBaseInfo too.
    ExpectCalls({
        // (100 + 40 + 4) * 1.5, (50 + 20 + 6) * 1.5, 31 * 1.5 * 1.5, 43 * 1.25 * 1.5, 44.5
        {"totals('GetHeroBaseInfo', 0)", "216 114 70 81 45 90 4 5"},
        {"totals('GetHeroBaseInfo_Inherit', 1)", "293 354 70 81 45 - - -"},  // 130 * 1.5 * 1.5, 118 * 2 * 1.5
        {"totals('GetHeroBaseInfo', 2)", "209 21 63 79 44 0 0 5"},
        {"totals('GetHeroBaseInfoEx', 2)", "313 - 63 79 44 0 0 5"},
        {"totals('GetHeroBaseInfo', 4)", "0 0 0 0 0 0 0 0"},
        {"totals('GetHeroBaseInfoEx', 4)", "- - - - - - - -"},
        {"totals('GetHeroBaseInfo', 5)", "- - - - - - - -"},
        {"totals('GetHeroAttrByUpgrade', 3, 5)", "437 189 92 109 - - - -"},  // at level 10 all the same
        {"Global:GetTableData_CardInfo(4)", "100 0 20 30 40"},
        {"Global:GetHeroCount(), Global:IsUserHaveCardById(3), Global:IsUserHaveCardById(2)", "5 true false"},
    });
}

TEST_F(CardAttributes, CountTreasuresAndEquipmentAtTheirDepths) {
    SetTable(Table::Treasures, {{1, {{kTreasures["pointType"], 2}, {kTreasures["pointsByLevel"], "2|6"}}}});
    // The first attribute comes to 10 + 2 * 5 + 1 = 21 and the second to 200 + 2 * 20 + 10 = 250.
    // The third id has neither base nor growth and adds nothing. Of the gems in the piece one
    // value of 7 counts.
    SetTable(Table::Equipment, {{9,
                                 {{kEquipment["attributeIds"], "0|8|3"},
                                  {kEquipment["attributeBases"], "10|200"},
                                  {kEquipment["attributeGrowths"], "5|20"}}}});
    SetTable(Table::Gems, {{4, {{kGems["attributeIds"], "1|99"}, {kGems["attributeValues"], "7|1"}}}});
    Player<Treasures>().cimeliaList = {{1, 2}, {50, 200}};
    const CardEquipInfo piece{{30, 9}, 9, 3, {1, 10}, 2, {4, -1, 4, 4}};  // 21 hp, 250 critical, 7 attack
    Player<Equipment>().SetPieces({&piece, 1});
    Player<Equipment>().SetEquipConfig(0, 1, piece.equip_id);

    // The piece is assigned to place 1 of team 0, and card 0 stands at place 1 of the team set
    // here. In team 1 it therefore gets no equipment; once it stands in team 0, hp rises from 378
    // to 399, attack from 143 to 150 and critical from 5 to 7.5, which is 250 / 100 more.
    SetTeam(1, {3, 0});
    EXPECT_EQ(Call("totals('GetHeroBaseInfoEx', 0)"), "378 143 70 81 45 90 4 5");
    SetTeam(0, {3, 0});
    ExpectCalls({
        {"totals('GetHeroBaseInfo', 0)", "216 114 70 81 45 90 4 5"},
        {"totals('GetHeroBaseInfoEx', 0)", "399 150 70 81 45 90 4 7.5"},
        {"totals('GetHeroEvolveBaseInfo', 0)", "399 150 70 81 - - - -"},
        {"totals('GetHeroAttrByUpgrade', 0, 1)", "422 159 74 86 - - - -"},
        {"totals('GetHeroAttrByBreach', 0)", "777 292 - - - - - -"},
        {"totals('GetHeroAttrByAllotPoint', 0, '0|0|1')", "354 150 70 81 45 90 4 255"},
        {"totals('GetHeroAttrByAllotPoint', 0, '9|9|9|9|1')", "336 138 63 79 44 90 4 255"},
        {"totals('GetHeroAttrByQualityUp', 0)", "639 169 - - - - - -"},
        {"totals('GetHeroAttrByQualityUp', 1)", "- - - - - - - -"},
        {"Global:GetValueUseEquip(0, -1, 30, 31, -1)", "399 150 70 81 90 4 7.5 0 45"},
        {"select('#', Global:GetValueUseEquip(2, 0, 0, 0, 0))", "8"},
    });
}

TEST_F(CardAttributes, ALevelUpIsPlannedRequestedAndApplied) {
    // Column 2 is the credit and column 6 the points for leaving a level; the gold is 100 times
    // the level. From 5 to 8 that makes 100 + 150 + 1 = 251 credits, 500 + 600 + 700 = 1800 golds
    // and 3 + 4 + 5 = 12 points. The 200 golds then left could not pay the 800 of another level.
    SetTable(Table::CardLevels, {{5, {{2, 100}, {6, 3}}}, {6, {{2, 150}, {6, 4}}}, {7, {{2, 1}, {6, 5}}}});
    UserInfo& user = GetUserInfo();
    user.golds = 2000;
    EXPECT_EQ(Call("Global:GetHeroCanUpgradeMax(0)"), "6 100 500 3");
    user.warCredit = 300;
    ExpectCalls({{"Global:GetHeroCanUpgradeMax(0)", "8 251 1800 12"},
                 {"Global:GetHeroUpgradeSpecialLevel(0, 7)", "250 1100 7"},
                 {"Global:GetHeroUpgradeNeedCredit(0)", "100"},
                 {"Global:GetHeroCanUpgradeMax(3)", ""}});

    RunChunk("Global:ReqCardLevelUp(0, 1)");
    // After the first eight bytes come the card's id, 1 and 9, and the number of levels as a
    // 16-bit value, all little-endian.
    EXPECT_EQ(server.ExpectBody(85), Hex("44332211 88776655 01000000 09000000 0100"));
    // Starting at the largest 16-bit value tells the answers apart: the accepted one wraps the
    // count to 0, and counting the refused one as well would leave 1.
    user.questParams.levelUpCount = 0xFFFF;
    server.Answer(WithResult<PktSC_ReqLevelUpCard>(-2));
    server.Answer(WithResult<PktSC_ReqLevelUpCard>(0));
    EXPECT_THAT(TakeGameEvents(), ElementsAre("GED_CARD_LEVELUP_RESULT(-2)", "GED_CARD_LEVELUP_RESULT(0)"));
    EXPECT_EQ(user.questParams.levelUpCount, 0);

    RunChunk("Global:OnCardLevelUp(0, 100, 500, 6, 3)");
    EXPECT_EQ(Call("totals('GetHeroBaseInfo', 0)"), "231 122 74 86 46 90 4 5");
    EXPECT_EQ(Call("Global:GetCardInfo(0)"), "1 6 0 3 -1 0 1 9 3 2 1 2");
    EXPECT_EQ(std::pair(user.warCredit, user.golds), std::pair(200U, 1500));

    // With exp_type 0 the card has no level costs, so applying the next level changes neither the
    // card nor the user's money.
    SetTable(Table::Cards, {{kFox, {{kCards["exp_type"], 0}}}});
    RunChunk("Global:OnCardLevelUp(0, 100, 500, 7, 4)");
    ExpectCalls({{"Global:GetHeroBaseInfo(0, 'level'), Global:GetHeroBaseInfo(0, 'left_point')", "6 3"},
                 {"Global:GetHeroUpgradeNeedCredit(0)", ""},
                 {"Global:GetHeroCanUpgradeMax(0)", ""}});
    EXPECT_EQ(std::pair(user.warCredit, user.golds), std::pair(200U, 1500));
}

}  // namespace
}  // namespace tavimor::test
