/*
 * Loads dungeon lists from server answers and game tables and checks how scripts find dungeons,
 * nodes, ranks and drops in them. The fixture sends one list of each kind, and Select then sets
 * the kind and dungeon that the node getters work on. That selection is shared state, so a
 * getter's result depends on the last Select or on the last battle answer.
 */
#include "protocol/dungeons.h"

#include "core/tables/dungeons.h"
#include "player/node_ranks.h"
#include "protocol/combat.h"
#include "support/game/online_test.h"
#include "support/hex.h"

namespace tavimor::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class DungeonAnswers : public OnlineTest {
protected:
    DungeonAnswers() {
        auto answer = WithResult<PktSC_Ackfbstatus>(0);
        answer.storyDungeons = {
            {1, "Wood", 9, {{101, "Gate", 4, 1, 2, 3, 5, 0, 6}, {102, "Glade"}}, {{151, "Deep", 1, 0, 0, 0, 0, 0, 7}}},
            {0, "Hill"}};
        answer.generalDungeons = {{8, "Fort", 1, 0, {{801, "Wall"}}}};
        answer.hiddenDungeons = {{3, "Cave", 0, 1, {{601, "Mouth", 0, 0, 0, 0, 0, 1}}}};
        answer.extraElite.dupIds[3] = 6;
        answer.extraElite.dupCounts[3] = 1.5F;
        server.Answer(answer);
        EXPECT_THAT(TakeGameEvents(), ElementsAre("GED_USER_DATA_CHANGED_FB"));
    }

    // The kind decides how the dungeon is named. Story, elite and hidden dungeons (0, 1 and 5) are
    // selected here by position, and general ones (4) by id, such as 8.
    static void Select(int kind, int dungeon) {
        RunChunk("Global:SetPlayerInfo(" + std::to_string(kind) + ", 'NodeType') Global:SetPlayerInfo(" +
                 std::to_string(dungeon) + ", 'FbId')");
    }
};

TEST_F(DungeonAnswers, NodesAreFoundAsTheSelectedKindNamesThem) {
    // The refused answer must leave the lists of the fixture untouched.
    server.Answer(WithResult<PktSC_Ackfbstatus>(1));
    ExpectCalls({
        {"Global:GetPlayerInfo('FbCount'), Global:GetPlayerInfo('FbId'), Global:GetPlayerInfo('NodeId')",
         "2 -1 4294967295"},
        {"Global:GetFbInfo(0)", "Wood 2 1 9 1"},
        {"Global:GetGeneralFBInfo(0)", "Fort 1 true"},
        {"Global:GetExtraDupByType(1, 3)", "6 1.5"},
        {"Global:GetExtraDupByType('0', '2')", "-1 -1"},
        {"Global:GetExtraDupByType(4, 5)", ""},
    });
    Select(0, 0);
    EXPECT_EQ(Call("Global:GetFbNodeIndexByID(102), Global:GetFbNodeInfo(0, 0)"), "1 Gate 4 2 1 101 5 -1");
    // Node 102 is a normal node of the same dungeon, so it is not found while the elite kind is
    // selected.
    Select(1, 0);
    EXPECT_EQ(Call("Global:GetFbNodeIndexByID(102), Global:GetFbNodeInfoByID(1, 151)"), "-1 Deep 1 0 0 151 0 7");
    Select(4, 8);
    EXPECT_EQ(Call("(Global:GetFbNodeInfo(8, 0)), Global:GetFbNodeInfo(0, 0)"), "Wall");

    // Rows and ids do not always agree: node 601 takes its value 44 from row 600, and the 55 comes
    // from row 0, the position of the dungeon, while Cave's 12 comes from row 3, its id.
    SetTable(Table::DungeonNodes, {{600, {{kDungeonNodes["hiddenValue"], 44}}}});
    SetTable(Table::HiddenDungeons, {{0, {{9, "55|66"}}}, {3, {{3, 2}, {8, 12}}}});
    SetTable(Table::Treasures, {{2, {{2, "b"}, {3, "c"}, {4, "d"}, {6, 7}, {7, "5|6"}, {8, "10|20"}}}});
    Select(5, 0);
    RunChunk("Global:UpdateTreasuerInfo(2, 2)");
    ExpectCalls({
        {"select(8, Global:GetFbNodeInfo(0, 0))", "44 true 55"},
        {"Global:GetHiddenFBInfo(0)", "Cave 12 1 2 20 0 true"},
        {"Global:GetTableData_TreasureDescriptionInHiddenDungeonUI(0)", "c b 5 6 0 0 d"},
        {"Global:GetTreasuerLevelInfo(3, 2)", "7 6 2"},
    });
}

TEST_F(DungeonAnswers, ABattleSelectsTheNodeThatWasFought) {
    PktSC_AckCombat battle;
    battle.dungeonKind = 4;
    battle.dungeonId = 8;
    // The node arrives as an id and is stored as its position, so 801 reads back as 0, while the
    // dungeon keeps its id 8.
    battle.nodeId = 801;
    server.Answer(battle);
    EXPECT_EQ(Call("Global:GetPlayerInfo('NodeType'), Global:GetPlayerInfo('FbId'), Global:GetPlayerInfo('NodeId')"),
              "4 8 0");
}

TEST_F(DungeonAnswers, ScriptsCanAddADungeon) {
    // The third argument counts the groups of five that follow, one for each node. The name of 30
    // characters is cut to 24. With a count of 2 and a lone 71 for the second group, the node name
    // is missing; it would be parameter 12, as the object itself counts as the first.
    RunChunk("Global:AddFbInfo(7, ('x'):rep(30), 1, 2, 70, 'Node', 4, 0, 9) Global:SetPlayerInfo(0, 'NodeType')");
    ExpectCalls({
        {"#Global:GetFbInfo(2), Global:GetFbNodeInfo(2, 0)", "24 Node 4 0 -1 70 0 -1"},
        {"Global:AddFbInfo(7, 'x', 2, 2, 70, 'Node', 4, 0, 9, 71)",
         "ToLua Error 'CGlobalScriptFuntion::AddFbInfo' Param 12 is not String."},
        {"Global:GetPlayerInfo('FbCount')", "3"},
    });
}

TEST_F(DungeonAnswers, ActivityDungeonsThatRunAndEndSoonestComeFirst) {
    auto list = WithResult<PktSC_AckEventfbState>(0);
    // B has the shortest time but is not running, so it comes last. After 30 seconds C has 270
    // left and A 470, which gives 12, 10, 11.
    list.dungeons = {{10, "A", 1, 500, 2, {{5, "Node", 3}}}, {11, "B", 0, 100}, {12, "C", 1, 300}};
    server.Answer(list);
    clock.Advance(30);
    const char* order =
        "(Global:GetActivityFbInfoItemByIndex(0)), (Global:GetActivityFbInfoItemByIndex(1)), "
        "(Global:GetActivityFbInfoItemByIndex(2))";
    EXPECT_EQ(Call(order), "12 10 11");
    EXPECT_EQ(Call("Global:GetActivityFbInfoItemByFbId(10)"), "10 A 1 470 1 2");

    auto states = WithResult<PktSC_AckEventfbComState>(0);
    // The new time of 50 seconds moves dungeon 10 to the front. Dungeon 99 is not in the list and
    // is passed over.
    states.states = {{10, 1, 50, {{4, 9}, {1, 1}}}, {99, 1, 1}};
    server.Answer(states);
    EXPECT_EQ(Call(order), "10 12 11");
    EXPECT_EQ(Call("Global:GetActivityFbNodeInfoByFbId(10, 0)"), "5 Node 3 4 9");
}

TEST_F(DungeonAnswers, NodeRanksOutliveAFailedAnswer) {
    // Nothing is selected yet, so no request goes out.
    RunChunk("Global:ReqNodeRank(5)");
    EXPECT_THAT(server.TakeRequestIds(), IsEmpty());
    Select(5, 0);
    RunChunk("Global:ReqNodeRank(601)");
    // The request carries the dungeon's id 3 rather than its selected position 0, and 59020000 is
    // node 601.
    EXPECT_EQ(server.ExpectBody(167), Hex("88776655 44332211 05 03000000 59020000"));

    auto ranks = WithResult<PktSC_AckGetNodeRank>(0);
    ranks.ranks = {{.user_id = 4, .userName = "Ann", .point = 70}};
    server.Answer(ranks);
    // Clears the events of the first answer, so the one found below belongs to the refused answer.
    // That event therefore does not prove that new ranks arrived; the old ones are still read
    // afterwards.
    TakeEvents();
    server.Answer(WithResult<PktSC_AckGetNodeRank>(1));
    EXPECT_THAT(TakeGameEvents(), testing::Contains("GED_NODE_RANK_GET_SUCCESS"));

    RequestFB1setRank();
    EXPECT_EQ(server.ExpectBody(191), Hex("88776655 44332211"));
    auto firsts = WithResult<PktSC_AckStoryFbRank1st>(0);
    firsts.storyFBRank = {{1, 5, {{101, 42}}}};
    server.Answer(firsts);
    ExpectCalls({
        {"Global:GetNodePointInfo(0, 'point'), Global:GetNodePointInfo('0', 'facebook_id')", "70 -1"},
        {"Global:GetNodePointInfo(1, 'point')", ""},
        {"Global:GetStoryFB1stRankInfo(0, 101, 1), Global:GetStoryFB1stRankInfo(0, 101, 0)", "42 -1"},
    });
}

TEST_F(DungeonAnswers, TablesMapNodesToDungeonsAndScenes) {
    // Drama 13 is left out because its first column is not 1, and 99 because it has no row. An
    // instance node's result is the distance to the next row, 160 - 100 = 60, so the last node has
    // none.
    SetTable(Table::Dungeons, {{1, {{9, "1|2"}, {10, "5|6"}, {11, "map"}, {12, "x"}}}, {2, {{9, "3|4"}, {10, "7"}}}});
    SetTable(Table::DungeonNodes, {{1, {{15, "12|13|15|99"}}}});
    SetTable(Table::Dramas, {{12, {{1, 1}}}, {13, {{1, 2}}}, {15, {{1, 1}}}});
    SetTable(Table::InstanceNodes, {{1, {{1, "5|100"}}}, {2, {{1, "9|160"}}}});
    SetTable(Table::StormNodes, {{5, {{1, 9}, {2, 0.5}, {3, 1.5}, {4, 2.5}, {5, 3.5}}}});
    ExpectCalls({
        {"Global:GetStormNodeCount(), Global:GetStormNodeInfo(5)", "1 9 1.5 0.5 2.5 3.5"},
        {"Global:GetStormNodeInfo(6)", ""},
        {"Global:GetTableData_FB_Map(1, 0)", "map 1 2 x"},
        {"select(2, Global:GetTableData_FB_Map(2, 1))", "7 -1 "},
        {"Global:GetFBIDByIndex(0, 1), Global:GetFBIDByIndex(0, 0), Global:GetFBIDByIndex(2, 0)", "1 1 0"},
        {"Global:GetInstanceDramaIDsByFbNodeId(1, 1)", "12|15|"},
        {"Global:GetInstanceTrenchByID(1), Global:GetInstanceTrenchByID(2)", "60"},
    });
}

TEST_F(DungeonAnswers, ANodeListsWhatItsMonstersDropOnce) {
    // Battlefield 5 is listed twice and 6 has no row; monster 20 also appears twice. None of this
    // may repeat a drop or break the list.
    SetTable(Table::DungeonNodes, {{1, {{3, "5|5|6"}}}, {2, {}}});
    SetTable(Table::Battlefields, {{5, {{2, "20|-1"}, {12, "20|21"}}}});
    SetTable(Table::Monsters, {{20, {{1, 1}, {25, "1|2|-1"}}}, {21, {{1, 0}, {25, "3"}}}});
    // A slot of -1 is empty. Card 31 has a row without columns and chip 31 has no row, so neither
    // is listed.
    SetTable(Table::Drops, {{1, {{5, 30}, {6, 40}, {8, 30}, {12, -1}, {14, 50}, {16, 60}}},
                            {2, {{5, 30}, {6, 41}, {8, 31}, {12, 40}, {14, -1}, {16, -1}}},
                            {3, {{5, 31}}}});
    SetTable(Table::Cards, {{30, {{1, "Fox"}, {3, "fox.png"}, {12, 4}}}, {31, {}}});
    SetTable(Table::Chips, {{30, {}}});
    SetTable(Table::Equipment, {{40, {{5, 3}, {8, 2}}}, {41, {{5, 1}, {8, 2}}}});
    SetTable(Table::Items, {{50, {}}});
    SetTable(Table::Gems, {{60, {}}});
    // Collects the first two results of each drop, its id and its kind, in a global that the next
    // check unpacks. Positions start at 0, hence i - 1.
    RunChunk(R"(drops = {}
                for i = 1, Global:GetDropCountByFBNodeID(1) do drops[i] = ("%d/%d"):format(Global:GetDropByFBNodeID(1, i - 1)) end)");
    // The kinds run down from 5 to 0. The same id may appear under different kinds, as 30/5 and
    // 30/0 do, but a pair appears once. An empty node row gives 0, and a node without a row gives
    // no value.
    ExpectCalls({
        {"unpack(drops)", "30/5 40/4 50/3 60/2 41/1 40/1 30/0"},
        {"Global:GetDropByFBNodeID(1, 6)", "30 0 4 0 Fox fox.png"},
        {"Global:GetDropCountByFBNodeID(2), Global:GetDropCountByFBNodeID(3)", "0"},
    });
}

}  // namespace
}  // namespace tavimor::test
