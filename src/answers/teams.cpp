/*
 * Stores the teams the server sends and reports changes to teams and captain skills. The normal
 * team is packed into a list without gaps, whereas the team for battles with players is copied
 * slot by slot and also placed in its line-up. Handlers store first and raise events afterwards,
 * so listeners can read the new state. Refused captain skill requests show a prompt; the team
 * handlers ignore refusals.
 */
#include "player/teams.h"

#include "answers/answers.h"
#include "answers/outcomes.h"
#include "answers/prompts.h"
#include "base/console.h"
#include "core/events.h"
#include "net/registry.h"
#include "player/lineups.h"
#include "player/requests.h"
#include "player/user_data.h"
#include "protocol/teams.h"

namespace tavimor {
namespace {

void OnTeam(const PktSC_AckTeamInfo& answer) {
    if (answer.result != 0) return;
    Teams& teams = Player<Teams>();
    teams.nowTeamId = answer.cur_team_index;
    // Emptied first because the loop appends. An answer with a cardCount of 0 thus leaves an empty
    // team, whatever the slots hold.
    teams.pveTeam.clear();
    for (size_t slot = 0; slot < TEAM_CARD_MAXNUM; ++slot) {
        // Unused slots are skipped, so a position in pveTeam is not a slot number: cards 7, 8 and
        // 9 with the middle flag unset give 7 and 9.
        if (answer.cardCount != 0 && answer.slotFlags[slot]) teams.pveTeam.push_back(answer.cardIds[slot]);
    }
    // Reported after the team is stored, so whatever follows from it finds the new team. A refusal
    // returns earlier and is not reported.
    EnterGameAnswerArrived(answer);
}

void OnTeamSaved(const PktSC_AckTeamCard& answer) {
    if (answer.result == 0) RaiseEvent<GED_USER_DATA_CHANGED_TEAM_INFO>();
}

void OnPvPTeam(const PktSC_AckPVPTeamInfo& answer) {
    PrintLine("get pvp team info ok");
    if (answer.result != 0) return;
    Player<Teams>().pvpTeam.assign(answer.team.cardIds.begin(), answer.team.cardIds.end());
    // The line-up number comes from the player's record and not from this answer, so the team is
    // placed by whatever number the record holds at this moment.
    Player<Lineups>().PlacePvPTeam(answer.team.cardIds, static_cast<int32_t>(GetUserInfo().pvpLineup));
    RaiseEvent<GED_PVP_TEAM_SUCCESS>();
}

void OnCaptainSkillLearnt(const PktSC_AckLearnCaptainSkill& answer) {
    if (answer.result == 0) return RaiseEvent<GED_LEARN_COLLEGE_SKILL>(answer.skill);
    // Codes are particular to the request: 1 is a missing card here but missing diamonds in
    // OnCaptainSkillReset, so the two lists can't be shared.
    ShowPrompt(answer.result, {{-1, "TableInitError"}, {1, "CardNotFound"}, {2, "InfoError"}});
}

void OnCaptainSkillReset(const PktSC_AckReSetCaptainSkill& answer) {
    if (answer.result != 0) {
        return ShowPrompt(
            answer.result,
            {{-1, "TableInitError"}, {1, "DiamondsNotEnough"}, {2, "ResetCaptainSkillFailed"}, {3, "InfoError"}});
    }
    // The server sends the total used, not a step, so assigning it keeps the count right even if
    // an answer comes twice.
    GetUserInfo().usedFreeResetTimes = answer.usedFreeResetTimes;
    RaiseEvent<GED_RESET_COLLEGE_SKILL_ID>(answer.value1, answer.value2);
}

}  // namespace

void RegisterTeamAnswers() {
    HandleAnswer(OnTeam,
                 {{0, "sent", {}, {}, "the team and its number are replaced; no event says so outside the login"},
                  {-1, "refused", {}}});
    HandleAnswer(OnTeamSaved, {{0, "saved", {{GED_USER_DATA_CHANGED_TEAM_INFO}}}, {-1, "refused", {}}});
    HandleAnswer(OnPvPTeam, {{0,
                              "sent",
                              {{GED_PVP_TEAM_SUCCESS}},
                              {},
                              "the team for battles with players is replaced and placed in its line-up"},
                             {-1, "refused", {}}});
    IgnoreAnswer<PktSC_AckUpdatePVPTeam>("saved, the team having changed on this device as it was sent");
    HandleAnswer(
        OnCaptainSkillLearnt,
        {{0, "learnt", {{GED_LEARN_COLLEGE_SKILL}}, {}, "nothing changes until scripts ask for the cards again"},
         {-1, "tables not ready", {{GED_SHOW_PROMPT, "TableInitError"}}},
         {1, "card not found", {{GED_SHOW_PROMPT, "CardNotFound"}}},
         {2, "wrong data", {{GED_SHOW_PROMPT, "InfoError"}}}});
    HandleAnswer(OnCaptainSkillReset,
                 {{0, "reset", {{GED_RESET_COLLEGE_SKILL_ID}}, {}, "the count of free resets used changes"},
                  {-1, "tables not ready", {{GED_SHOW_PROMPT, "TableInitError"}}},
                  {1, "diamonds missing", {{GED_SHOW_PROMPT, "DiamondsNotEnough"}}},
                  {2, "reset failed", {{GED_SHOW_PROMPT, "ResetCaptainSkillFailed"}}},
                  {3, "wrong data", {{GED_SHOW_PROMPT, "InfoError"}}}});
}

}  // namespace tavimor
