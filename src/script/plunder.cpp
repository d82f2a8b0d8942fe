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

std::string_view RobotIconOf(const PLUNDER_TARGET_INFO& target) {
    if (target.isRobot != 1) return "";
    const TableRow robot = FindRow(Table::Robots, static_cast<int32_t>(target.userId));
    return robot ? robot.Text(kRobots["headicon"]) : "-1";
}

Results GetPlunderTargetInfo(int32_t index) {
    const PLUNDER_TARGET_INFO* target = ElementAt(Player<Plunder>().targets, index);
    if (!target) return {};
    return Results{static_cast<int32_t>(target->userId), target->level, target->name}
        .add({target->value1, target->value3, target->byte3, target->value4, target->value5, target->value6})
        .add({target->byte2, static_cast<int32_t>(target->value2), target->isRobot, RobotIconOf(*target)});
}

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

void PickHelper(const PvpHelperInfo& helper) {
    std::string& name = Player<Pvp>().plunderHelpers.pickedName;
    if (helper.userId <= 0) return name.clear();
    const sLBSFriendData* player = Player<Friends>().list.Find(helper.userId);
    if (!player) return Report(HelperFault::NoFriend);
    name = player->name;
}

void StarPlunderPvPFight(int32_t targetId, int32_t helperIndex, int32_t lossIndex) {
    Plunder& plunder = Player<Plunder>();
    plunder.userId = targetId;
    for (const PlunderFight& loss : plunder.lost) {
        if (static_cast<int32_t>(loss.record.userId) == targetId) plunder.userName = CutName(loss.record.name);
    }
    const PvpHelperInfo* helper = EntryOrFirst(Player<Pvp>().plunderHelpers.list, helperIndex);
    if (!helper) return Report(HelperFault::NoHelpers);
    PickHelper(*helper);
    if (const PlunderFight* loss = ElementAt(plunder.lost, lossIndex)) plunder.templateId = loss->record.chipTemplateId;
    StartPlunderPVP(static_cast<int32_t>(helper->userId));
}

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
    if (const PlunderFight* fight = ElementAt(kind == kWon ? plunder.won : plunder.lost, index))
        Combat().results.arena = {fight->ownTeam, fight->opponentTeam};
}

Results GetPlunderInfo(int32_t friendIndex) {
    const sLBSFriendData* player = Player<Friends>().list.At(friendIndex);
    return player ? FriendValues(*player) : Results();
}

}  // namespace

void RegisterPlunderFunctions(ScriptClass& global) {
    global.def("GetPlunderTimes", "-> plundersLeft", [] { return GetUserInfo().plunderTimes; })
        .describe(
            "The plunders that the player has left, from his record; each plunder fight that is neither a "
            "revenge nor helped lowers it by 1 when its answer comes.");
    global.def("SetPlunderTimes", "count", [](int32_t times) { Player<Plunder>().SetPlunderTimes(times); })
        .describe(
            "Sets the plunders left (0 to 255; a larger count keeps its low byte), unless the chosen fight is a "
            "revenge.");
    global.def("GetPlunderProtectedTime", "-> seconds", [] { return Player<PlayClock>().plunderProtectedTime; })
        .describe(
            "The seconds left during which no one can rob the player, as the answer to "
            "RequestPlunderChipInfo sets it; while it is above 0 the game lowers it each second and raises "
            "GED_PLUNDER_REDUCE_PROTECTEDTIME.");
    global
        .def("SetPlunderProtectedTime", "seconds",
             [](int32_t seconds) { Player<PlayClock>().plunderProtectedTime = seconds; })
        .describe("Sets the seconds of plunder protection left.");

    global.def<RequestChoseAim>("RequestChoseAim", "chipTemplateId")
        .sends({PktCS_ReqPlunderTargetsList::kId})
        .describe("Chooses the chip to plunder and asks the server for the players who hold it.");
    global.def("SetPlunderTemplateId", "chipTemplateId", [](int32_t id) { Player<Plunder>().templateId = id; })
        .describe("Chooses the card template whose chip the next plunder fight is for.");
    global.def("GetPlunderTargetsCount", "-> count", [] { return CountOf(Player<Plunder>().targets); })
        .describe("The number of players (at most 6) who hold the chosen chip, from the answer to RequestChoseAim.");
    global
        .def<GetPlunderTargetInfo>("GetPlunderTargetInfo",
                                   "index -> userId, value1, name, value2, value5, value6, card1, card2, card3, "
                                   "value3, value4, isRobot, robotIcon")
        .describe(
            "A plunder target by index: the low 32 bits of his user id (a robot's row id in the robot table), his "
            "name, three values for his cards, isRobot 1 for a robot, and for a robot its head icon (\"-1\" when the "
            "robot table lacks it; \"\" for a player). The numbered values are the server's, meaning not given.");
    global.def<SavePlunderUser>("SavePlunderUser", "userId, name, isRevenge, fightTime")
        .describe(
            "Chooses the target of the next plunder fight: his user id and name (cut to 16 bytes), whether it "
            "is a revenge, and the fight time that the request carries.");
    global.def("IsPlunderReverse", "-> isRevenge", [] { return Player<Plunder>().isRevenge; })
        .describe("Whether the chosen plunder fight is a revenge.");
    global.def("StartPlunderPVP", "unused", [](int32_t) { StartPlunderPVP(0); })
        .describe(
            "Fights the chosen target for the chosen chip without a helper, with the player's PvP team (a revenge "
            "when so chosen). The server computes the fight and its answer plays it back. The number is not read.")
        .sends({PktCS_ReqPlunderPvp::kId});
    global.def<StarPlunderPvPFight>("StarPlunderPvPFight", "targetUserId, helperIndex, lossIndex")
        .describe(
            "Fights that target with the plunder helper at helperIndex (outside the list: helper 0), for the chip "
            "that the loss record at lossIndex was about (kept as chosen for a bad lossIndex); a target who robbed "
            "the player takes the name of his loss record. With no helpers it shows an \"Assert error\" box and "
            "sends nothing; a helper above 0 who is no friend shows one too, and the fight is still sent.");

    global.def<RequestPlunderRecord>("RequestPlunderRecord")
        .sends({PktCS_ReqPlunderRecord::kId})
        .describe("Asks the server for the plunders won and lost.");
    global.def("GetPlunderWinDataCount", "-> count", [] { return CountOf(Player<Plunder>().won); })
        .describe(
            "The number of plunders that the player won (at most 10), from the records that the server sends "
            "at login and for RequestPlunderRecord.");
    global
        .def("GetPlunderWinDataByIndex",
             "index -> outcome, opponentId, chipTemplateId, valueB, opponentName, fightKind, valueC",
             [](int32_t index) { return RecordValues(Player<Plunder>().won, index); })
        .describe(
            "A won plunder by index: the outcome, the low 32 bits of the other player's user id, the chip template "
            "fought for, a value (meaning not given), his name, fightKind 0, and another value (meaning not given).");
    global.def("GetPlunderLostDataAllCount", "-> count", [] { return CountOf(Player<Plunder>().lost); })
        .describe("The number of times the player was robbed (at most 10), from the plunder records.");
    global.def("GetPlunderLostDataCount", "-> count", [] { return VisibleDefeats(CountOf(Player<Plunder>().lost)); })
        .describe(
            "The number of robberies that the screens show: all of them, but at most 3 while the player's VIP "
            "level is 0.");
    global
        .def("GetPlunderLostDataByIndex",
             "index -> outcome, opponentId, chipTemplateId, valueB, opponentName, fightKind, valueC",
             [](int32_t index) { return RecordValues(Player<Plunder>().lost, index); })
        .describe(
            "A robbery of the player by index, with the same values as GetPlunderWinDataByIndex; the "
            "opponent is the one who robbed him.");
    global.def<SetTeamCompareDataByIndex>("SetTeamCompareDataByIndex", "index, kind")
        .describe(
            "Shows the two teams of a plunder record on the fight's comparison screen: kind 1 a won record, "
            "any other a robbery. A bad index does nothing.");

    global
        .def("GetPlunderIndexByOrder", "position -> index",
             [](int32_t position) { return Player<Friends>().list.IndexByOrder(position); })
        .describe(
            "The friend list index at that position of the friend screen's order, or -1 outside it "
            "(GetFriendIndexByOrder under another name).");
    global
        .def<GetPlunderInfo>("GetPlunderInfo",
                             "friendIndex -> value1, name, headIcon, byte1, level, templateId, userId, onlineFlag, "
                             "zero1, zero2, zero3, giftState, byte2")
        .describe("The first 13 values of GetFriendInfo for the friend at that list index.");
}

}  // namespace tavimor
