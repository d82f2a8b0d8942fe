#include "core/tables/cards.h"
#include "core/tables/equipment.h"
#include "player/card_bank.h"
#include "player/cards.h"
#include "player/chips.h"
#include "player/dungeons.h"
#include "player/equipment.h"
#include "player/items.h"
#include "player/quests.h"
#include "player/treasures.h"
#include "player/user_data.h"
#include "support/game/game_test.h"

namespace tavimor::test {
namespace {

struct Case {
    int type;
    const char* parameters;
    int progress;
    int target;
};

class QuestConditions : public GameTest {
public:
    static void ExpectProgress(std::initializer_list<Case> cases) {
        for (const auto& [type, parameters, progress, target] : cases) {
            const TaskProgress task = QuestProgress(static_cast<EnumTaskConditionType>(type), parameters);
            EXPECT_EQ(std::pair(task.progress, task.target), std::pair(progress, target)) << type << ": " << parameters;
        }
    }
};

TEST_F(QuestConditions, ReadTheAccountRecord) {
    UserInfo& info = GetUserInfo();
    info.vipProgress = 12;
    info.taskValue3 = 3;
    info.taskValue5 = 5;
    info.taskValue6 = 6;
    info.shareCounts = {0, 0, 2, 0, 0};
    info.shareCount6 = 1;
    info.bankSize = 11;
    info.questParams = {.cond22Count1 = 22,
                        .cond18Count = 18,
                        .breachCount = 4,
                        .cond13Count = 13,
                        .cond26Count = 26,
                        .commonPlays = 3,
                        .plunderPvpCount = 15,
                        .cond19Counts = {1, 2, 3, 4}};
    Player<Items>().itemBagSize = 40;
    ExpectProgress({
        {2, "30|5", 12, 30},
        {2, "", 12, 0},
        {3, "9", 3, 9},
        {5, "9", 5, 9},
        {6, "9", 6, 9},
        {8, "-1|-1|-1|2|7", 4, 7},
        {10, "3|1", 0, 3},
        {11, "5|4", 3, 5},
        {11, "5|0", 5, 5},
        {11, "5|2", 0, 5},
        {11, "5", 4, 5},
        {13, "1|1|20", 13, 20},
        {15, "1|20", 15, 20},
        {15, "2|20", 0, 1},
        {17, "0|3", 1, 1},
        {17, "0|4", 0, 1},
        {18, "20", 18, 20},
        {19, "9|-1|8", 3, 8},
        {20, "-1|-1|4|9", 4, 4},
        {20, "-1|-1|-1|9", 2, 9},
        {21, "1", 0, 1},
        {22, "1|30", 22, 30},
        {26, "-1|-1|1|30", 26, 30},
        {12, "0", 0, 1},
    });
}

TEST_F(QuestConditions, LookAtDungeonNodes) {
    const FbNodeInfo cleared{.nodeId = 10, .state = FbNodeInfo::kCleared};
    Player<Dungeons>().fbList = {{.fbId = 1, .nodes = {cleared, {.nodeId = 11}}, .jyNodes = {cleared}}, {.fbId = 2}};
    Player<Dungeons>().hideFbList = {{.fbId = 1, .nodes = {cleared}}};
    ExpectProgress({{7, "0|1|10", 1, 1}, {7, "0|1", 0, 1}, {7, "1|1", 1, 1}, {7, "0|2", 0, 1}, {7, "5|1|10", 0, 1}});
}

TEST_F(QuestConditions, CountWhatThePlayerOwns) {
    SetTable(Table::Cards, {{101, {{kCards["quality"], 3}}}});
    SetTable(Table::Equipment, {{3, {{kEquipment["star_level"], 2}, {kEquipment["attributeGrowths"], "6|1"}}}});
    Player<Cards>().AddCard({.id = {1, 1}, .templateId = 101, .level = 9, .quality = 3});
    Player<Cards>().AddCard({.id = {2, 1}, .templateId = 101, .level = 2, .quality = 3});
    Player<Cards>().AddCard({.id = {3, 1}, .templateId = 102});
    for (const int index : {2, 1}) Player<CardBank>().MoveBagCardToBank(index);
    Player<Equipment>().SetPieces(std::vector<CardEquipInfo>{{{1, 1}, 3, 7}, {{2, 1}, 3, 1}, {{3, 1}, 99}});
    Player<Treasures>().SetCimeliaInfo(2, 4);
    Player<Chips>().list = {{101}, {102}};
    ExpectProgress({
        {8, "101|-1|3|-1|-1|-1|-1|3", 2, 3},
        {8, "-1|9|-1|-1|-1|-1|-1|3", 1, 3},
        {14, "101|102", 1, 2},
        {9, "-1|2|-1|5|4", 2, 4},
        {9, "-1|-1|-1|6|4", 0, 4},
        {9, "0|-1|10", 7, 10},
        {9, "3|-1|10|-1|4", 2, 10},
        {13, "2|5", 4, 5},
        {13, "-1|5", 0, 5},
        {26, "-1|-1|5", 2, 5},
        {26, "-1|3|5", 1, 5},
        {26, "102|0|5", 0, 5},
    });
}

}  // namespace
}  // namespace tavimor::test
