/*
 * Checks how quests and activity tasks are judged on the client from table rows, player data and
 * server answers, and what a completed one pays. The fixture sets up four small quests, and one
 * helper picks the four state values out of a quest's long result so that tests can compare them
 * as text. Most tests change the level, the clock or a server list and read the state again.
 * Rewards are added locally when the server confirms, followed by requests that refresh the
 * player's data.
 */
#include "player/quests.h"

#include "core/dictionary.h"
#include "core/tables/quests.h"
#include "player/constants.h"
#include "player/equipment.h"
#include "player/user_data.h"
#include "support/game/online_test.h"
#include "support/hex.h"

namespace tavimor::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The columns given by number hold distinct values so that each can be recognised in the script's
// result or in the rewards: 17 pays 7 war credit, and 18 takes 3 from the peerage value.
Record Quest(int id, int prerequisite, int condition, const char* parameters, const char* items = "-1") {
    return {id,
            {{kQuests["name"], "Name"},
             {kQuests["description"], "About"},
             {kQuests["text4"], "d"},
             {kQuests["text5"], "e"},
             {kQuests["prerequisite"], prerequisite},
             {kQuests["condition"], condition},
             {kQuests["parameters"], parameters},
             {9, 9},
             {10, 10},
             {kQuests["diamonds"], 5},
             {kQuests["gold"], 100},
             {13, "-1"},
             {14, "-1"},
             {15, items},
             {17, 7},
             {18, -3},
             {23, "-1"}}};
}

class QuestAnswers : public OnlineTest {
public:
    QuestAnswers() {
        // Quests 0 and 1 have condition 4, measured by the player's level, and quest 1 waits for
        // quest 0. Quests 2 and 3 use other conditions, whose parameters are pairs split by a bar.
        SetTable(Table::Quests,
                 {Quest(0, -1, 4, "5", "8"), Quest(1, 0, 4, "2"), Quest(2, -1, 15, "0|1"), Quest(3, -1, 17, "4|1")});
        SetTable(Table::Equipment, {{3, {}}});
    }

    // Target, progress, done, available.
    static std::string StateOf(int id) {
        // GetTaskInfo returns 16 separate values; they are gathered into a table so that unpack
        // can take the 12th to 15th.
        return Call("unpack({Global:GetTaskInfo(" + std::to_string(id) + ")}, 12, 15)");
    }
};

TEST_F(QuestAnswers, AFinishedQuestPaysAndOpensTheNext) {
    Player<Equipment>().equipBagSize = 2;
    GetUserInfo().level = 4;
    EXPECT_EQ(Call("Global:GetTaskInfo(0)"), "10 0 Name About d e -1 9 5 4 -1 5 4 0 1 4");
    // A locked quest does not show its real numbers: quest 1 has target 2 and the level is 4, but
    // it reads target 1 and progress 0 until quest 0 is done.
    EXPECT_EQ(StateOf(1), "1 0 0 0");
    EXPECT_EQ(Call("Global:GetTaskUnRewardedNum(), Global:IsAnyTaskObtainable()"), "0 false");
    GetUserInfo().level = 5;
    EXPECT_EQ(Call("Global:GetTaskUnRewardedNum(), Global:IsAnyTaskObtainable()"), "1 true");

    RunChunk("Global:ReqTaskCompleteWithID(0, 0)");
    EXPECT_EQ(server.ExpectBody(41), Hex("44332211 88776655 00 00000000"));
    // Only one error event comes from these two refusals.
    server.AnswerBody(42, Hex("03 00"));
    server.AnswerBody(42, Hex("02 00"));
    EXPECT_THAT(TakeGameEvents(), ElementsAre("GED_MISSION_ERROR"));
    EXPECT_EQ(Call("Global:GetQuestStatusWithID(0), Global:GetQuestStatusWithID(1500)"), "0 1");

    // Two pieces arrive: unique id 21 (15 in hex) of template 3 with strength 4, and id 22 of
    // template 99. The bag has room for both, but the equipment table knows only template 3, so
    // one is added.
    server.AnswerBody(42, Hex("00 00 01 02 1500000007000000 03000000 04 1600000007000000 63000000 01"));
    EXPECT_THAT(TakeGameEvents(), ElementsAre("GED_USER_DATA_CHANGED_USER_INFO", "GED_UPDATE_MISSION(4, 0, 0)"));
    EXPECT_THAT(server.TakeRequestIds(), ElementsAre(12, 217, 203));
    const UserInfo& info = GetUserInfo();
    // Peerage would go from 0 to -3 but stays at 0; an unsigned field would otherwise wrap to a
    // huge number.
    EXPECT_EQ(std::tuple(info.diamonds, info.golds, info.warCredit, info.peerageValue), std::tuple(5, 100, 7u, 0u));
    EXPECT_EQ(Call("Global:GetEquipCount(), Global:GetEquipInfoByUniqueId(21, 'strength_level')"), "1 4");
    EXPECT_EQ(StateOf(0), "1 0 1 1");
    EXPECT_EQ(StateOf(1), "2 5 0 1");
}

TEST_F(QuestAnswers, EquipmentThatDoesNotFitIsLeftOut) {
    RunChunk("Global:ReqTaskCompleteWithID(0, 0)");
    // The bag size is not raised here, so the piece finds no room. The gold is still paid, but
    // fewer refresh requests and events follow than when equipment is added.
    server.AnswerBody(42, Hex("00 00 01 01 1500000007000000 03000000 04"));
    EXPECT_THAT(TakeGameEvents(), ElementsAre("GED_UPDATE_MISSION(4, 0, 0)"));
    EXPECT_THAT(server.TakeRequestIds(), ElementsAre(41, 203));
    EXPECT_EQ(GetUserInfo().golds, 100);
    EXPECT_THAT(Player<Equipment>().Pieces(), IsEmpty());
}

TEST_F(QuestAnswers, ALowLevelOrAClosedWindowHidesAQuest) {
    auto list = WithResult<PktSC_AckQuestInfo>(0);
    list.questFlags.SetBit(0);
    // Quest 1 opens one second from now and quest 2 ends exactly now. The end second still counts,
    // so quest 2 shows at level 10, and one second later the two change places.
    list.activityQuests = {{.questId = 1, .startTime = kStartTime + 1, .duration = 9},
                           {.questId = 2, .startTime = kStartTime - 9, .duration = 9}};
    server.Answer(list);
    // A failed list raises no event and leaves the one before it in force.
    server.AnswerBody(15, Hex("01 00"));
    EXPECT_THAT(TakeGameEvents(), ElementsAre("GED_USER_DATA_CHANGED_QUEST"));
    GetUserInfo().level = 9;
    EXPECT_EQ(StateOf(1), "1 0 0 0");
    EXPECT_EQ(StateOf(2), "1 0 0 0");
    GetUserInfo().level = 10;
    EXPECT_EQ(StateOf(2), "1 0 0 1");
    RunFrames(1, 1);
    EXPECT_EQ(StateOf(1), "2 10 0 1");
    EXPECT_EQ(StateOf(2), "1 0 0 0");
}

TEST_F(QuestAnswers, ADailyQuestNamesTodaysNode) {
    SetTable(Table::Strings, {{1, {{1, "Clearance"}, {2, "Clear "}}}, {2, {{1, "shugen"}, {2, "West"}}}});
    CGameTableDataPool::SharedPool()->Init();
    SetTable(Table::DungeonNodes, {{6, {{1, "Ford"}}}});
    QuestParams& today = GetUserInfo().questParams;
    today.genNodeId = 6;
    today.genPlays = 1;
    // Faction 5 has no string, so only its name is left blank and the quest stays available. With
    // -1 no node is named and the quest is unavailable.
    const std::tuple<int16_t, const char*, const char*> cases[] = {
        {2, "Clear West-Ford", "1 1 0 1"}, {5, "Clear -Ford", "1 1 0 1"}, {-1, "Clear ", "1 1 0 0"}};
    for (const auto& [faction, description, state] : cases) {
        today.genFaction = faction;
        // select gives everything from the fourth value on; the outer parentheses keep just the
        // description.
        EXPECT_EQ(Call("(select(4, Global:GetTaskInfo(3)))"), description);
        EXPECT_EQ(StateOf(3), state);
    }
}

TEST_F(QuestAnswers, ActiveTasksSurviveAFailedList) {
    // Task 5 starts at fa, which is -6 as a signed byte, and task 7 at 0. Setting adds to the
    // stored value: -6 + 10 gives 4, while -1 on task 7 leaves 0.
    server.AnswerBody(15, Hex("00 01 02000000 02000000 05fa 0700"));
    server.AnswerBody(15, Hex("01 01"));
    RunChunk(
        "Global:SetActiveTaskProgress(5, 10) Global:SetActiveTaskProgress(7, -1) Global:SetActiveTaskStatus(1, 2)");
    EXPECT_THAT(TakeGameEvents(), IsEmpty());
    ExpectCalls({{"Global:GetActiveTaskProgress(5)", "4 true"},
                 {"Global:GetActiveTaskProgress(7)", "0 true"},
                 {"Global:GetActiveTaskProgress(9)", "0 false"},
                 {"Global:GetActiveTaskStatus(0), Global:GetActiveTaskStatus(1)", "0 1"}});
}

TEST_F(QuestAnswers, AnActivityTaskMixesItsRowWithTheServersValues) {
    SetTable(Table::ActiveTasks, {{4, {{1, 11}, {2, "b"}, {3, "c"}, {5, "e"}, {7, 17}, {8, 18}}}});
    // The server's list sets the count and the order. Its 200 and 3 are woven into row 4, while
    // task 6 has no row and gives nothing.
    Player<ServerConstants>().g_active_degree_task_config.Overwrite({{4, 200, 3}, {6, 1, 1}});
    ExpectCalls({{"Global:GetActiveTaskNum(), Global:GetActiveTaskInfo(0)", "2 4 11 b c 200 e 3 17 18"},
                 {"Global:GetActiveTaskInfo(1)", ""},
                 {"Global:GetActiveTaskInfo(2)", ""}});
}

TEST_F(QuestAnswers, AnActivityTierGivesEachOfItsRewards) {
    // Kinds and amounts are matched by position: kind 0 pays 100 gold and kind 6 pays 20 diamonds.
    // There are fewer amounts than kinds, and war credit stays 0.
    Player<ServerConstants>().g_active_degree_reward_config.Overwrite({{0, 1, 2, "0|6|8|7|9|5", "", "100|20|0"}});
    RunChunk("Global:ReqTaskCompleteWithID(0, 1)");
    server.AnswerBody(42, Hex("03 01"));
    server.AnswerBody(42, Hex("00 01"));
    EXPECT_THAT(TakeGameEvents(),
                ElementsAre("GED_MISSION_ERROR", "GED_USER_DATA_CHANGED_USER_INFO", "GED_UPDATE_MISSION"));
    EXPECT_THAT(server.TakeRequestIds(), ElementsAre(41, 12, 147));
    const UserInfo& info = GetUserInfo();
    EXPECT_EQ(std::tuple(info.golds, info.diamonds, info.warCredit), std::tuple(100, 20, 0u));
    EXPECT_EQ(Call("Global:GetActiveTaskStatus(0), Global:GetActiveTaskRewardInfo(1)"), "1");
}

}  // namespace
}  // namespace tavimor::test
