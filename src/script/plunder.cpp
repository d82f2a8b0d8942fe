/*
 * Serves the plunder screens: choosing a target, starting the fight, and looking through the
 * plunders won and lost. The chosen opponent, the chip and both record lists are kept in the
 * player's Plunder state, which the setters here fill before StartPlunderPVP is called. The helper
 * for a fight comes from the Pvp state, and his name is looked up in the friend list. Getters that
 * take an index give nothing when no entry stands there.
 */
#include "player/plunder.h"

#include "combat/dispatcher.h"
#include "core/game_tables.h"
#include "core/tables/robots.h"
#include "engine/lua/script_class.h"
#include "player/friends.h"
#include "player/play_clock.h"
#include "player/pvp.h"
#include "player/user_data.h"
#include "protocol/plunder.h"
#include "script/other_player.h"
#include "ui/assert_error.h"

namespace tavimor {
namespace {

using lua::Results;

// Three outcomes: an empty text for a target whose isRobot is not 1, "-1" for a robot whose id has
// no row in the robots table, and otherwise the icon of that row. For a robot, userId serves as
// the row id.
std::string_view RobotIconOf(const PLUNDER_TARGET_INFO& target) {
    if (target.isRobot != 1) return "";
    const TableRow robot = FindRow(Table::Robots, static_cast<int32_t>(target.userId));
    return robot ? robot.Text(kRobots["headicon"]) : "-1";
}

Results GetPlunderTargetInfo(int32_t index) {
    const PLUNDER_TARGET_INFO* target = ElementAt(Player<Plunder>().targets, index);
    if (!target) return {};
    // The order is what scripts rely on, and their names for the values differ from the fields:
    // level goes out as value1, value1 as value2, value3 as value5, byte3 as value6, value4 to
    // value6 as card1 to card3, byte2 as value3 and value2 as value4.
    return Results{static_cast<int32_t>(target->userId), target->level, target->name}
        .add({target->value1, target->value3, target->byte3, target->value4, target->value5, target->value6})
        .add({target->byte2, static_cast<int32_t>(target->value2), target->isRobot, RobotIconOf(*target)});
}

// Sets who is to be fought and how, but leaves the chip's templateId as it was; that is set by
// SetPlunderTemplateId or from a lost record.
void SavePlunderUser(int32_t userId, std::string_view name, bool isRevenge, int32_t fightTime) {
    Plunder& plunder = Player<Plunder>();
    plunder.userId = userId;
    plunder.userName = CutName(name);
    plunder.isRevenge = isRevenge;
    plunder.fightTime = fightTime;
}

// The game team knows these two boxes by their file and line.
enum class HelperFault { NoHelpers = 71, NoFriend = 84 };

void Report(HelperFault fault) {
    ShowAssertError("jni/../../../Classes/Script/GameScriptFunctionPlunder", "StarPlunderPvPFight",
                    static_cast<int>(fault));
}

// A helper id of 0 or less stands for no player, so the name is emptied. For an id that the friend
// list lacks, the box is shown and the earlier name stays.
void PickHelper(const PvpHelperInfo& helper) {
    std::string& name = Player<Pvp>().plunderHelpers.pickedName;
    if (helper.userId <= 0) return name.clear();
    const sLBSFriendData* player = Player<Friends>().list.Find(helper.userId);
    if (!player) return Report(HelperFault::NoFriend);
    name = player->name;
}

void StarPlunderPvPFight(int32_t targetId, int32_t helperIndex, int32_t lossIndex) {
    Plunder& plunder = Player<Plunder>();
    // Stored before the helper is looked up, so the target changes even when the call ends early
    // for want of helpers.
    plunder.userId = targetId;
    // The loop does not stop at a match, so the last one counts: with lost records of users 7, 9
    // and 7 and target 7, the name comes from the third. Without a match the earlier name stays.
    for (const PlunderFight& loss : plunder.lost) {
        if (static_cast<int32_t>(loss.record.userId) == targetId) plunder.userName = CutName(loss.record.name);
    }
    // A null helper means that there is nobody to fall back on, and then no fight is started.
    const PvpHelperInfo* helper = EntryOrFirst(Player<Pvp>().plunderHelpers.list, helperIndex);
    if (!helper) return Report(HelperFault::NoHelpers);
    PickHelper(*helper);
    // An index outside the lost list, such as -1, keeps the templateId chosen before. This must
    // come before StartPlunderPVP, so that the fight starts with the chip already set.
    if (const PlunderFight* loss = ElementAt(plunder.lost, lossIndex)) plunder.templateId = loss->record.chipTemplateId;
    StartPlunderPVP(static_cast<int32_t>(helper->userId));
}

// Shared by the won and the lost list so that both give the same seven values. The sixth, the
// fight kind, is PvpKind::None for every record.
Results RecordValues(const std::vector<PlunderFight>& fights, int32_t index) {
    const PlunderFight* fight = ElementAt(fights, index);
    if (!fight) return {};
    const PLUNDER_RECORD& record = fight->record;
    return Results{record.result, static_cast<int32_t>(record.userId), record.chipTemplateId, record.plunderValue}.add(
        {record.name, PvpKind::None, static_cast<uint32_t>(record.recordValue)});
}

void SetTeamCompareDataByIndex(int32_t index, int32_t kind) {
    constexpr int32_t kWon = 1;
    const Plunder& plunder = Player<Plunder>();
    // Kind 1 picks the won list, and any other value the lost one. The two teams replace the arena
    // entry of the combat results; with an index outside the list, the entry there before stays.
    if (const PlunderFight* fight = ElementAt(kind == kWon ? plunder.won : plunder.lost, index))
        Combat().results.arena = {fight->ownTeam, fight->opponentTeam};
}

// The index goes into the friend list, not into the plunder targets; GetPlunderIndexByOrder turns
// a position in the sorted list into such an index.
Results GetPlunderInfo(int32_t friendIndex) {
    const sLBSFriendData* player = Player<Friends>().list.At(friendIndex);
    return player ? FriendValues(*player) : Results();
}

}  // namespace

void RegisterPlunderFunctions(ScriptClass& global) {
    global.def("GetPlunderTimes", "-> plundersLeft", [] { return GetUserInfo().plunderTimes; });
    global.def("SetPlunderTimes", "count", [](int32_t times) { Player<Plunder>().SetPlunderTimes(times); });
    global.def("GetPlunderProtectedTime", "-> seconds", [] { return Player<PlayClock>().plunderProtectedTime; });
    global.def("SetPlunderProtectedTime", "seconds",
               [](int32_t seconds) { Player<PlayClock>().plunderProtectedTime = seconds; });

    global.def<RequestChoseAim>("RequestChoseAim", "chipTemplateId")
        .sends({PktCS_ReqPlunderTargetsList::kId})
        .describe("Chooses the chip to plunder and asks the server for the players who hold it.");
    global.def("SetPlunderTemplateId", "chipTemplateId", [](int32_t id) { Player<Plunder>().templateId = id; });
    global.def("GetPlunderTargetsCount", "-> count", [] { return CountOf(Player<Plunder>().targets); });
    global.def<GetPlunderTargetInfo>("GetPlunderTargetInfo",
                                     "index -> userId, value1, name, value2, value5, value6, card1, card2, card3, "
                                     "value3, value4, isRobot, robotIcon");
    global.def<SavePlunderUser>("SavePlunderUser", "userId, name, isRevenge, fightTime");
    global.def("IsPlunderReverse", "-> isRevenge", [] { return Player<Plunder>().isRevenge; });
    // The argument is ignored and 0 is passed on, where StarPlunderPvPFight passes the helper's
    // user id.
    global.def("StartPlunderPVP", "unused", [](int32_t) { StartPlunderPVP(0); }).sends({PktCS_ReqPlunderPvp::kId});
    global.def<StarPlunderPvPFight>("StarPlunderPvPFight", "targetUserId, helperIndex, lossIndex");

    global.def<RequestPlunderRecord>("RequestPlunderRecord")
        .sends({PktCS_ReqPlunderRecord::kId})
        .describe("Asks the server for the plunders won and lost.");
    global.def("GetPlunderWinDataCount", "-> count", [] { return CountOf(Player<Plunder>().won); });
    global.def("GetPlunderWinDataByIndex",
               "index -> outcome, opponentId, valueA, valueB, opponentName, fightKind, valueC",
               [](int32_t index) { return RecordValues(Player<Plunder>().won, index); });
    global.def("GetPlunderLostDataAllCount", "-> count", [] { return CountOf(Player<Plunder>().lost); });
    // Passes the size of the lost list through VisibleDefeats, while GetPlunderLostDataAllCount
    // gives it unchanged. GetPlunderLostDataByIndex takes its index in the full list.
    global.def("GetPlunderLostDataCount", "-> count", [] { return VisibleDefeats(CountOf(Player<Plunder>().lost)); });
    global.def("GetPlunderLostDataByIndex",
               "index -> outcome, opponentId, valueA, valueB, opponentName, fightKind, valueC",
               [](int32_t index) { return RecordValues(Player<Plunder>().lost, index); });
    global.def<SetTeamCompareDataByIndex>("SetTeamCompareDataByIndex", "index, kind");

    global.def("GetPlunderIndexByOrder", "position -> index",
               [](int32_t position) { return Player<Friends>().list.IndexByOrder(position); });
    global.def<GetPlunderInfo>("GetPlunderInfo",
                               "friendIndex -> value1, name, headIcon, byte1, level, templateId, userId, onlineFlag, "
                               "furtherValue3, furtherValue2, furtherValue1, furtherValue4, byte2");
}

}  // namespace tavimor
