/*
 * Answers the scripts' questions about invited friends and their prizes, and passes their requests
 * on to the server. The counts and prize states come from the player's Invitations object, the
 * thresholds, texts and pictures from the game's tables. The getters only read what is already
 * there: a script calls RequestInviteFriendInfo first and reads the counts once the answer is in,
 * since before it they are 0.
 */
#include "player/invitations.h"

#include <bit>

#include "base/value_cast.h"
#include "core/tables/cards.h"
#include "core/tables/invite_tasks.h"
#include "core/tables/quests.h"
#include "player/login_values.h"
#include "protocol/friends.h"
#include "script/getters.h"

namespace tavimor {
namespace {

using lua::Results;

// Gives a reference, so a getter reads the values as they stand at the time of its call.
Invitations& Programme() { return Player<Invitations>(); }

// The screen reads the twelve bytes as three words.
Results GetInviteFriendInfo() {
    const ByInvitePrize& prize = Programme().invitePrize;
    // bit_cast compiles only when both sides have the same size, so counts must stay eight bytes
    // long and ids four. Changing either field breaks the build here instead of shifting the
    // numbers that scripts get.
    const auto counts = std::bit_cast<std::array<uint32_t, 2>>(prize.counts);
    // The ids are read as a signed number, so a field with all bits set comes out as -1 and not as
    // 4294967295. The two counts stay unsigned.
    return {std::bit_cast<int32_t>(prize.ids), counts[0], counts[1]};
}

// The order of the ten values must match the signature text given to GetInviteTaskInfo, because
// scripts take them by place. The prize state comes last and is looked up by the task's id.
Results TaskInfo(TableRow task) {
    return Results{task.Int(kInviteTasks["inviteType"]), task.Int(kInviteTasks["number9"]),
                   task.Int(kInviteTasks["friendsNeeded"])}
        .add({task.Text(kInviteTasks["text3"]), task.Text(kInviteTasks["text4"]), task.Text(kInviteTasks["text5"]),
              task.Text(kInviteTasks["text6"])})
        .add({task.Int(kInviteTasks["number7"]), task.Int(kInviteTasks["number8"]),
              Programme().GetInvitePrizeStatusWithID(task.Id())});
}

// Here a task's prize goes by its line, not its id.
std::optional<bool> GetIsAnyInvitePrizeObtainable() {
    // An absent table gives no value at all, which a script can tell from the false of a table
    // that was searched without a hit.
    if (!IsLoaded(Table::InviteTasks)) return std::nullopt;
    for (int32_t line = 0; line < RowCount(Table::InviteTasks); ++line) {
        const TableRow task = RowAt(Table::InviteTasks, line);
        // A task counts when its prize is not drawn and the friends invited with the task's own
        // invite type reach its threshold. With friendsNeeded 5, five friends are enough and four
        // are not. The first such task ends the search.
        if (Programme().GetInvitePrizeStatusWithID(line) == InvitePrizeState::NotDrawn &&
            Programme().GetInviteFriendNum(task.Int(kInviteTasks["inviteType"])) >=
                task.Int(kInviteTasks["friendsNeeded"]))
            return true;
    }
    // A table that is loaded but has no rows ends here too, as the loop never runs.
    return false;
}

// Follows two links: quest 155 names its reward card in rewardCards, and that card's row holds the
// pictures and the quality. If either row is missing the result is empty, so a script never gets
// 155 without the card's values.
Results GetInviteFriendPrizeImage() {
    constexpr int32_t kInviteQuest = 155;
    const TableRow quest = FindRow(Table::Quests, kInviteQuest);
    if (!quest) return {};
    // The cell is a text while cards are looked up by number, hence the conversion. The whole cell
    // is taken as one card id.
    const TableRow card = FindRow(Table::Cards, CValueCast::strToInt(quest.Text(kQuests["rewardCards"])));
    if (!card) return {};
    return {kInviteQuest, card.Text(kCards["headicon_coord"]), card.Text(kCards["halfbody_img"]),
            card.Int(kCards["quality"])};
}

}  // namespace

// The quoted names are what scripts call, so they keep their spelling even where it differs from
// the C++ function behind them.
void RegisterInvitationFunctions(ScriptClass& global) {
    global.def<RequestInviteFriendInfo>("RequestInviteFriendInfo")
        .sends({PktCS_ReqInviteFriendInfo::kId})
        .describe("Asks the server for the counts of players whom this player invited.");
    global
        .def("RequestInviteFriendPrize", "inviterId",
             [](lua::IntAsText inviter) { RequestInviteFriendWithUserID(inviter); })
        .sends({PktCS_ReqInvitePrize::kId})
        .describe(
            "Claims the prize for having been invited by the player of that id, typed as text; a text that is no "
            "number counts as 0.");
    // Names the same packet as RequestInviteFriendPrize. That one claims by the inviter's user id,
    // this one by the id of a prize.
    global.def<RequestInvitePrizeWithPrizeID>("RequestInvitePrizeWithID", "prizeId")
        .sends({PktCS_ReqInvitePrize::kId})
        .describe("Claims the invitation prize of that id.");

    global.def<GetInviteFriendInfo>("GetInviteFriendInfo", "-> prizeIds, counts1, counts2")
        .describe(
            "The player's invite-prize record read as three 32-bit numbers, whose meaning is not given; no "
            "answer fills it, so it always gives -1, 0, 0.");
    // The same number as GetInvitFriendNumWithInviteType gives for type 0; the other types are not
    // added in.
    global.def("GetInviteFriendNum", "-> count", [] { return Programme().GetInviteFriendNum(0); })
        .describe(
            "How many friends the player has invited with invite type 0, from the answer to "
            "RequestInviteFriendInfo (GED_SHOW_INVITESUBVIEW); 0 before.");
    global
        .def("GetInvitFriendNumWithInviteType", "inviteType -> count",
             [](int32_t type) { return Programme().GetInviteFriendNum(type); })
        .describe(
            "How many friends the player has invited with that invite type, 0 to 15, from the answer to "
            "RequestInviteFriendInfo (GED_SHOW_INVITESUBVIEW); 0 before, and for a type outside 0 to 15.");
    // The total is a stored field of its own, not a sum made here over the invite types.
    global.def("GetTotalInviteFriNum", "-> count", [] { return Programme().totalCount; })
        .describe(
            "How many friends the player has invited in all, from the answer to RequestInviteFriendInfo "
            "(GED_SHOW_INVITESUBVIEW); 0 before.");
    // Read from LoginValues and not from the invitations, so it does not wait for
    // RequestInviteFriendInfo.
    global.def("GetInvitNeedUserLv", "-> level", [] { return Player<LoginValues>().invitNeedUserLvl; })
        .describe("The player level that inviting needs, from the login answer.");

    global.def("GetInviteTaskNum", "-> count", [] { return RowCount(Table::InviteTasks); })
        .describe("0: the game loads no invitation-task table.");
    global
        .def("GetInviteTaskInfo",
             "taskId -> inviteType, number9, friendsNeeded, text3, text4, text5, text6, number7, number8, prizeState",
             RowGetter(Table::InviteTasks, TaskInfo))
        .describe(
            "Nothing for any id: the game loads no invitation-task table. With one, an invitation task's "
            "cells and its prize state, 1 not drawn or 2 drawn.");
    global.def<GetIsAnyInvitePrizeObtainable>("GetIsAnyInvitePrizeObtainable", "-> isAnyObtainable")
        .describe(
            "Nothing: the game loads no invitation-task table, which it would search for a task done and "
            "not drawn.");
    global.def<GetInviteFriendPrizeImage>("GetInviteFriendPrizeImage", "-> questId, headIcon, halfBodyImage, quality")
        .describe(
            "The card that quest 155 gives for inviting friends: 155, the card's head icon and half-body "
            "picture names, and its quality; nothing without that quest or card.");
}

}  // namespace tavimor
