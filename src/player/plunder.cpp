/*
 * Turns the player's choices into plunder requests. RequestChoseAim stores the chip and asks for
 * its targets, and StartPlunderPVP later builds the fight from that chip, the opponent, the
 * revenge flag and the PvP lineup, so these must be set before it runs.
 */
#include "player/plunder.h"

#include "player/documents.h"
#include "player/lineups.h"
#include "player/pvp.h"
#include "player/requests.h"
#include "player/user_data.h"

namespace tavimor {

// The fight records, the chosen chip and opponent, and the stored ids stay as they are.
void Plunder::Reset() {
    targets.clear();
    isRevenge = false;
    fightTime = 0;
}

namespace {

DocumentData& Document() { return CUserDocument::Shared()->OpenGroup("USER_DOC_PLUNDER_DATA", DocumentScope::Account); }

}  // namespace

void Plunder::ReadPlunderToFile() { plunderIds = Document().ReadIdKeys(); }

void Plunder::WritePlunderToFile() const { Document().WriteIdKeys(plunderIds); }

void Plunder::SetPlunderTimes(int32_t times) const {
    if (!isRevenge) GetUserInfo().plunderTimes = static_cast<uint8_t>(times);
}

void RequestChoseAim(int32_t templateId) {
    Player<Pvp>().plunderHelpers.pickedName.clear();
    PktCS_ReqPlunderTargetsList request;
    request.chipTemplateId = Player<Plunder>().templateId = templateId;
    SendRequest(request);
}

void RequestPlunderRecord() { SendRequest<PktCS_ReqPlunderRecord>(); }

void StartPlunderPVP(int32_t helperId) {
    using Mode = PktCS_ReqPlunderPvp::Mode;
    Plunder& plunder = Player<Plunder>();
    plunder.usedHelper = helperId > 0;

    PktCS_ReqPlunderPvp request;
    // A helper outranks a revenge: with helper id 7 and isRevenge set, the mode is WithHelper.
    request.mode = plunder.usedHelper ? Mode::WithHelper : plunder.isRevenge ? Mode::Revenge : Mode::Plunder;
    request.targetUserId = plunder.userId;
    if (plunder.usedHelper) request.helperUserId = helperId;
    request.lineup = CardIdsOf(Player<Lineups>().pvpLineupSlots);
    request.chipTemplateId = plunder.templateId;
    request.fightTime = static_cast<uint32_t>(plunder.fightTime);
    // Only the list of targets tells whether the opponent is a robot; for one who is not on it,
    // isRobot keeps the request's initial value.
    for (const PLUNDER_TARGET_INFO& target : plunder.targets) {
        if (target.userId == plunder.userId) request.isRobot = target.isRobot;
    }
    SendRequest(request);
}

}  // namespace tavimor
