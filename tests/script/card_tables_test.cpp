/*
 * Fills the game's tables with a few rows and reads them back through Lua getters, to pin down
 * which column, type and list entry each key stands for. Most rows are written by column number,
 * so the expected values do not depend on the column names declared in the code under test. A test
 * sets its tables, calls the getters and compares the results as text separated by spaces; a
 * getter that finds nothing adds no text when it is the last in its call. The later tests cover
 * lookups that join several tables: combos, skills, the card book and the posts.
 */
#include <fmt/format.h>

#include <string>

#include "player/friends.h"
#include "player/nearby.h"
#include "player/user_data.h"
#include "support/game/card_test.h"
#include "support/hex.h"

namespace tavimor::test {
namespace {

using testing::ElementsAre;

using CardTables = CardTest;

TEST_F(CardTables, ListsGiveTheirFirstOrTheStagesEntry) {
    Own({{.templateId = kFox}});
    // Column 33 holds one maximum level for each stage, counted from 1: stage 2 of card 1 gives
    // 90, and stage 3 is past the end and gives 0. A getter that knows no stage takes the first
    // entry. A card named Unused gives no name.
    SetTable(Table::Cards, {{0, {{33, "5"}}}, {1, {{33, "80|90"}, {28, "1205|1206"}}}, {2, {{1, "Unused"}}}});
    // The two lists belong together by place, so 11 goes with 1 and -1 with 2.
    SetTable(Table::Suits, {{3, {{1, "11|-1|12"}, {2, "1|2|3"}}}});
    // The second record is card 1 at stage 2, so its maximum level is the second entry, 90.
    Player<Friends>().askList.Replace({{}, {.card = {.templateId = 1, .breakPoint = 2}}});
    ExpectCalls({
        {"Global:GetTableData_Card(1, 'max_level'), Global:GetHeroSkillCount(1, 'hero_skill')", "80 1205"},
        {"Global:GetTableData_Card(1, 'leader_skill')", ""},
        {"Global:GetTableData_Card(2, 'name')", ""},
        {"Global:GetMaxLevelByBreakPoint(1, 2), Global:GetMaxLevelByBreakPoint(1, 3)", "90 0"},
        {"Global:GetCardSoulByBreakPoint(1, 1)", ""},
        {"Global:GetHeroSkillInfo(1, 'hero_skill', 0, 'name') == ''", "true"},
        {"Global:GetEvoluteNeedCardNum(0), Global:GetEvoluteNeedCardInfo(0)", "2 11 1 -1 2"},
        {"Global:GetFriendHeroBaseInfo(0, 'max_level', 3, 1)", "90"},
        {"Global:GetFriendHeroBaseInfo(1, 'level', 3, 0)", ""},
        {"Global:GetFriendHeroBaseInfo(0, 'level', 2, 0)", ""},
    });
    // A nearby player shows the card of a cleared record, whatever the index.
    Player<Nearby>().users.resize(2);
    // Row 0 of the card table has a maximum level of 5, so the 0 for a cleared card shows that the
    // first entry is not used as a fallback here.
    ExpectCalls(
        {{"Global:GetFriendHeroBaseInfo(7, 'level', 2, 0), Global:GetFriendHeroBaseInfo(1, 'max_level', 2, 0)", "0 0"},
         {"Global:GetFriendHeroBaseInfo(0, 'templateid', 2, 0), Global:GetFriendHeroBaseInfo(0, 'prof_level', 2, 0)",
          "0 0"}});
}

TEST_F(CardTables, CompanionTablesGiveTheCellsOfTheirKeys) {
    SetTable(Table::Cards, {{kOwl, {{1, "Owl"}}}});
    SetTable(Table::CardLevels, {{5, {{2, 100}, {6, 3}}}});
    // By position, so that a column declared in the wrong place fails.
    SetTable(Table::Monsters, {{40, {{2, kOwl}}}, {41, {{2, 99}}}});
    // The type list gives its first entry, 2, and the empty factor list gives no value at all.
    SetTable(Table::CaptainSkillBonuses, {{12, {{1, "Lead"}, {4, "2|5"}, {5, ""}, {10, 3}}}});
    // 1.5 and 0.25 have exact binary forms, so they come back from Lua without rounding noise.
    SetTable(Table::ActiveSkills, {{8, {{1, 4}, {2, "Cut"}, {5, 9}, {10, 2}, {11, 1.5}, {12, 0.25}, {16, "old"}}}});
    // The level getter takes a column number in place of a key. A monster has no name of its own:
    // column 2 leads to a card, whatever key is asked for, and monster 41 leads to a card without
    // a row. An evolution is read by the id of the card that evolves.
    ExpectCalls({
        {"Global:GetTableData_CardLevelUp(5, 2), Global:GetTableData_CardLevelUp(5, 6)", "100 3"},
        {"Global:GetTableData_CardLevelUp(6, 2)", ""},
        {"Global:GetTableData_Monster(40, 'whatever'), Global:GetTableData_Monster(41, 'name')", "Owl"},
        {"Global:GetTableData_CardEvolution(1, 'evolved_card_id'), Global:GetTableData_CardEvolution(1, 'id')", "2"},
        {"Global:GetTableData_CaptainSkill(12, 'AttributeType'), Global:GetTableData_CaptainSkill(12, 'SkillGrade')",
         "2 3"},
        {"Global:GetTableData_CaptainSkill(12, 'Name'), Global:GetTableData_CaptainSkill(12, 'szAttributeFactor0')",
         "Lead"},
        {"Global:GetTableData_ProfSkill(8, 'skill_Type'), Global:GetTableData_ProfSkill(8, 'name')", "4 Cut"},
        {"Global:GetTableData_ProfSkill(8, 'level_limit'), Global:GetTableData_ProfSkill(8, 'skill_AttackType')",
         "9 2"},
        {"Global:GetTableData_ProfSkill(8, 'skill_DamageModify'), Global:GetTableData_ProfSkill(8, 'skill_DescBak')",
         "1.5 old"},
        {"Global:GetTableData_ProfSkill(8, 'skill_EnmityModify'), Global:GetTableData_ProfSkill(9, 'name')", "0.25"},
    });
}

// A row written by the positions of the card table's layout, each cell its own value: a key whose column is declared
// in the wrong place, or read as the wrong type, gives another value.
TEST_F(CardTables, EveryKeyOfTheCardTableReadsItsOwnColumn) {
    // A list is a text of entries separated by bars of which the getter returns the first as a
    // number, so it needs a kind apart from a plain text.
    enum Kind { kNumber, kFraction, kText, kList };
    struct Key {
        const char* name;
        int column;
        Kind kind;
    };
    // The gaps in the numbers are columns without a key in this test. Some are still read
    // elsewhere, such as column 71 by the soul getter below. A new key needs its line here, or
    // nothing in this test covers it.
    static constexpr Key kKeys[] = {
        {"name", 1, kText},
        {"desc", 2, kText},
        {"headicon_coord", 3, kText},
        {"thinbody_img", 4, kText},
        {"halfbody_img", 5, kText},
        {"fullbody_img", 6, kText},
        {"prof_icon", 7, kText},
        {"smallcardframe", 8, kText},
        {"bigcardframe", 9, kText},
        {"force", 10, kNumber},
        {"gain_source", 11, kText},
        {"quality", 12, kNumber},
        {"max_quality", 13, kNumber},
        {"max_breach", 15, kNumber},
        {"army_id", 16, kNumber},
        {"prof", 17, kText},
        {"prof_id", 18, kNumber},
        {"need_forage", 19, kNumber},
        {"exp_type", 20, kNumber},
        {"decompose_credit", 21, kNumber},
        {"effect_id", 22, kNumber},
        {"terrain_id", 23, kText},
        {"general_skill", 24, kText},
        {"general_skill_rate", 25, kText},
        {"prof_skill", 26, kList},
        {"prof_skill_rate", 27, kText},
        {"hero_skill", 28, kList},
        {"hero_skill_rate", 29, kText},
        {"leader_skill", 30, kList},
        {"leader_skill_rate", 31, kText},
        {"combin_skill_id", 32, kNumber},
        {"max_level", 33, kList},
        {"hpbase", 34, kFraction},
        {"attackbase", 35, kFraction},
        {"hpadd_levelup", 36, kFraction},
        {"attackadd_levelup", 37, kFraction},
        {"defendbase", 38, kFraction},
        {"magic_defendbase", 40, kFraction},
        {"byphysical_damage_revise", 44, kFraction},
        {"bymagic_damage_revise", 45, kFraction},
        {"curebase", 46, kNumber},
        {"cure_revise", 47, kNumber},
        {"hitbase", 48, kNumber},
        {"dodgebase", 49, kNumber},
        {"celertiybase", 50, kFraction},
        {"criticalbase", 52, kNumber},
        {"prof_modulus", 53, kFraction},
        {"physical_modulus", 54, kFraction},
        {"force_modulus", 55, kFraction},
        {"intelligence_modulus", 56, kFraction},
        {"celerity2hit_modulus", 57, kFraction},
        {"celerity2dodge_modulus", 58, kFraction},
        {"celerity2speed_modulus", 59, kFraction},
        {"celerity2critical_modulus", 60, kFraction},
        {"shortname", 65, kText},
        {"canDecompose", 66, kNumber},
        {"cardgrade", 68, kNumber},
        {"cardtype", 69, kNumber},
        {"annmial_id", 72, kNumber},
    };
    // A list's first entry and a number are 1000 more than the column, a fraction half more than it.
    const auto expected = [](const Key& key) {
        // Column 1 as a text is c1, column 12 as a number is 1012 and column 34 as a fraction is
        // 34.5. No two columns share a value, and reading a fraction as an integer loses the half.
        if (key.kind == kText) return "c" + std::to_string(key.column);
        return key.kind == kFraction ? std::to_string(key.column) + ".5" : std::to_string(1000 + key.column);
    };
    // Column 71 is set by hand because it has no key in the list; its second entry, 7, is what the
    // soul getter returns for stage 2.
    Record card{5, {{71, "1071|7"}}};
    for (const Key& key : kKeys) {
        const std::string value = expected(key);
        if (key.kind == kText) card.cells.emplace_back(key.column, value.c_str());
        if (key.kind == kNumber) card.cells.emplace_back(key.column, 1000 + key.column);
        if (key.kind == kFraction) card.cells.emplace_back(key.column, key.column + 0.5);
        // The joined text lives only until the end of this statement, and value until the end of
        // the pass, so a cell must hold its own copy by the time the table is set. The added 7
        // would show if the last entry or the whole text were returned.
        if (key.kind == kList) card.cells.emplace_back(key.column, (value + "|7").c_str());
    }
    // The row goes in once, after all its cells are there, so each key is read while its
    // neighbours hold values of their own.
    SetTable(Table::Cards, {card});
    for (const Key& key : kKeys)
        EXPECT_EQ(Call(fmt::format("Global:GetTableData_Card(5, '{}')", key.name)), expected(key)) << key.name;
    // Profession 1018 has no attack; the others round half up.
    ExpectCalls({
        {"Global:GetTableData_Card(5, 'id'), Global:GetCardSoulByBreakPoint(5, 2)", "5 7"},
        {"Global:GetTableData_CardInfo(5)", "35 0 39 41 51"},
        {"Global:GetMaxLevelByBreakPoint(5, 1)", "1033"},
    });
}

// Each hands its row's cells in column order, numbers and texts as the columns hold them.
TEST_F(CardTables, WholeRowGettersGiveTheirCellsInColumnOrder) {
    // Each row has one column more than its getter returns, so a getter that runs on too far
    // fails: the animal's f, the exchange's 10 and the stand's 12 must not appear. The animal
    // alone starts with its id.
    SetTable(Table::Animals, {{3, {{1, "a"}, {2, "b"}, {3, "c"}, {4, "d"}, {5, "e"}, {6, "f"}}}});
    SetTable(Table::CardExchanges, {{2, {{1, 7}, {2, "swap"}, {3, 8}, {4, 9}, {5, 10}}}});
    SetTable(Table::CardFightStands, {{4, {{1, 11}, {2, 12}}}});
    // The rows form a circle: 1 points to 2, 2 to 3 and 3 to 1. The answer is 1 if the first
    // points to the second, 2 if the second points to the first, as for 1 and 3, and 0 for a pair
    // of equals. A partner without a row gives nothing.
    SetTable(Table::Restrictions, {{1, {{1, 2}}}, {2, {{1, 3}}}, {3, {{1, 1}}}});
    ExpectCalls({
        {"Global:GetAnnimalInfoById(3)", "3 a b c d e"},
        {"Global:GetAnnimalInfoById(4)", ""},
        {"Global:GetCardExchangeInfo(2)", "7 swap 8 9"},
        {"Global:GetTableData_CardFightStand(4), Global:GetTableData_CardFightStand(5)", "11"},
        {"Global:GetRestriction(1, 2), Global:GetRestriction(1, 3), Global:GetRestriction(2, 2)", "1 2 0"},
        {"Global:GetRestriction(1, 9)", ""},
    });
}

TEST_F(CardTables, AComboPartnerIsOfTheNearestQualityAboveElseBelow) {
    const auto card = [](int id, int comboId, int quality) { return Record{id, {{32, comboId}, {12, quality}}}; };
    SetTable(Table::Cards, {card(1, 7, 4), card(2, 8, 3), card(3, 8, 7), card(4, 8, 6), card(5, 9, 2), card(6, 9, 3)});
    // Card 1 has combo 7 and quality 4, and comes first itself; the repeated 7 adds nobody. Combo
    // 9 offers qualities 2 and 3, both below 4, so the nearer one wins: card 6. Combo 8 offers 3,
    // 7 and 6, and the nearest from above is 6: card 4, although the 3 is closer. Id 99 has no
    // card row and is passed over.
    SetTable(Table::ComboSkills, {{0, {{16, "9|7|7|8"}, {19, "1|2|3|4|5|6|99"}}}});
    EXPECT_EQ(Call("Global:GetHeroSkillInfo(1, 'combo_skill', 0, 'ids')"), "1 6 4");
}

// The kind chooses the table, and a key of another kind gives nothing. The rows are written by position.
TEST_F(CardTables, EachKindOfSkillHasItsOwnKeys) {
    // Card 1 has a skill of each kind that its table knows. The second card points to a profession
    // skill and a captain skill without rows, for the last two cases.
    SetTable(Table::Cards, {{1, {{26, "8"}, {28, "5"}, {30, "12"}, {32, 7}}}, {2, {{26, "9"}, {30, "13"}}}});
    SetTable(Table::ActiveSkills, {{8, {{2, "Cut"}, {3, "Slash"}}}});
    SetTable(Table::GeneralSkills, {{5, {{1, "Roar"}, {2, "Loud"}}}});
    SetTable(Table::CaptainSkillBonuses, {{12, {{1, "Lead"}, {2, "Front"}, {5, "30|40"}, {10, 3}}}});
    // The combo's row has key 0, while the card holds 7: the row is found through its list in
    // column 16, not by its key.
    SetTable(Table::ComboSkills,
             {{0, {{1, "Pair"}, {2, "Two"}, {14, "both"}, {16, "7"}, {18, "P"}, {19, "1"}, {20, "pair.png"}}}});
    // The card defaults to 1, so only the cases about missing skills need to name another.
    RunChunk(R"(function skill(kind, key, templateId)
        return Global:GetHeroSkillInfo(templateId or 1, kind, 0, key)
    end)");
    // Each kind has its texts in columns of its own: a profession skill's name is in column 2, a
    // general or captain skill's in column 1. Keys are case-sensitive, and a factor list gives its
    // first entry, 30.
    ExpectCalls({
        {"skill('prof_skill', 'name'), skill('prof_skill', 'desc')", "Cut Slash"},
        {"skill('hero_skill', 'name'), skill('hero_skill', 'desc')", "Roar Loud"},
        {"skill('leader_skill', 'name'), skill('leader_skill', 'desc')", "Lead Front"},
        {"skill('leader_skill', 'prof_skill_level'), skill('leader_skill', 'AttributeFactor0')", "3 30"},
        {"skill('combo_skill', 'name'), skill('combo_skill', 'shortname'), skill('combo_skill', 'desc')", "Pair P Two"},
        {"skill('combo_skill', 'condition'), skill('combo_skill', 'combo_skill_Image')", "both pair.png"},
        {"skill('combo_skill', 'ids')", "1"},
        {"skill('prof_skill', 'prof_skill_level')", ""},
        {"skill('hero_skill', 'shortname')", ""},
        {"skill('leader_skill', 'ids')", ""},
        {"skill('combo_skill', 'AttributeFactor0')", ""},
        {"skill('other', 'name')", ""},
        {"skill('leader_skill', 'Name')", ""},
        // A profession skill that its table lacks has an empty name; a captain skill that it lacks has none.
        {"skill('prof_skill', 'name', 2) == ''", "true"},
        {"skill('leader_skill', 'name', 2)", ""},
    });
}

TEST_F(CardTables, TheBookLeavesOutPlaceholders) {
    const auto card = [](int id, const char* name, int force) {
        return Record{id, {{1, name}, {65, name}, {3, "head.png"}, {10, force}, {12, 4}}};
    };
    // A card named 0 is a placeholder. It is left out of the count, which makes Owl the second
    // card, but it still takes a place in the numbering behind "1|3|", where Fox is 1 and Owl is
    // 3.
    SetTable(Table::Cards, {card(10, "0", 1), card(11, "Fox", 2), card(12, "0", 1), card(13, "Owl", 2)});
    // Only cards listed here count for the getters with Map and Count or Info in their names: Fox
    // has force 2 as well but is not in the book, and card 99 has no row. That leaves Owl alone at
    // index 0.
    SetTableText(Table::CardBook, "##id\tcardsID\nINT\tINT\n5\t13\n6\t99\n");
    ExpectCalls({{"Global:GetTabCardCount(), Global:GetTabCardInfoByMapIndex(1, 'shortname')", "2 Owl"},
                 {"Global:GetMapCardsByForce(2, 3)", "1|3|"},
                 {"Global:GetMapCardCountByForce(2), Global:GetMapCardInfoByMapIndex(0, 'id')", "1 13"},
                 {"Global:GetMapCardInfoByMapIndex(1, 'id')", ""},
                 {"Global:GetTabCardInfoByMapIndex(0, 'headicon'), "
                  "select('#', Global:GetTabCardInfoByMapIndex(0, 'headicon_coord'))",
                  "head.png 0"}});
}

TEST_F(CardTables, APostPaysItsSalary) {
    // Nearly every cell has its own value, so a swapped column shows. In the results e comes
    // before d, and 2.5 and 4.5 do not appear.
    SetTableText(
        Table::Posts,
        "##id\nINT\tSTRING\tINT\tINT\tSTRING\tSTRING\tINT\tINT\tINT\tINT\tFLOAT\tFLOAT\tFLOAT\tFLOAT\tFLOAT\tINT\n"
        "0\tPage\t2\t3\td\te\t6\t7\t8\t9\t0.5\t1.5\t2.5\t3.5\t4.5\t15\n"
        "1\tKnight\t2\t3\td\te\t60\t7\t8\t9\t0.5\t1.5\t2.5\t3.5\t4.5\t15\n");
    GetUserInfo().peerageValue = 33;
    GetUserInfo().salaryTaken = 2;
    // After the leading byte comes the salary as a little-endian number: f4 01 00 00 is 500, which
    // is added to the golds before the checks below.
    server.AnswerBody(68, Hex("03 f4010000"));
    EXPECT_THAT(TakeGameEvents(), ElementsAre("GED_UPDATE_PEERAGES(1)", "GED_USER_DATA_CHANGED_USER_INFO",
                                              "GED_SHOW_PROMPT(GetPeeragesAward)", "GED_UPDATE_AWARD_STATUS"));
    EXPECT_EQ(GetUserInfo().golds, 500);
    // The current post shows the 60 of the next one, Knight, and not its own 6, followed by the
    // user's 33. Asked for by number, a post shows its own value. The last post has no successor
    // and shows 0 there, and a number past the table gives nothing.
    ExpectCalls({{"Global:GetPeeragesAward()", "500 0 -1 0 0"},
                 {"Global:GetPostNowInfo()", "2 Page e d 60 33 7 1 9 0.5 1.5 3.5 15 0"},
                 {"Global:GetPostBaseInfo(1)", "2 Knight e d 60 7 1 9 0.5 1.5 3.5 15"}});
    GetUserInfo().postId = 1;
    EXPECT_EQ(Call("Global:GetPostNowInfo()"), "2 Knight e d 0 33 7 1 9 0.5 1.5 3.5 15 1") << "the last post";
    GetUserInfo().postId = 2;
    EXPECT_EQ(Call("Global:GetPostNowInfo()"), "");
}

}  // namespace
}  // namespace tavimor::test
