/*
 * Keeps the player's plunder data in step with the server: the possible targets, the fights and
 * the tally of won and lost. Target lists and tallies simply replace what was there. A fight goes
 * through EnterPlayerFight, which starts the playback, and only then are the counters moved.
 * Refused fights end in a prompt and change nothing.
 */
#include "player/plunder.h"

#include <algorithm>

#include "answers/answers.h"
#include "answers/outcomes.h"
#include "answers/pvp.h"
#include "core/events.h"
#include "net/registry.h"
#include "player/user_data.h"

namespace tavimor {
namespace {

void OnTargets(const PktSC_AckPlunderTargetsList& answer) {
    // Here the count is a marker and not a length, so it is tested before Targets() is read; the
    // list already held stays and no event is raised.
    if (answer.targetCount == answer.kUnchanged) return;
    const auto targets = answer.Targets();
    Player<Plunder>().targets.assign(targets.begin(), targets.end());
    // An empty list has replaced the old one as well by now; only the event differs.
    targets.empty() ? RaiseEvent<GED_PLUNDER_NOT_TARGETS>() : RaiseEvent<GED_UPDATE_PLUNDERTARGETSLIST>();
}

void EnterFight(const PktSC_AckPlunderPvp& answer) {
    const Plunder& plunder = Player<Plunder>();
    // The opponent's name comes from the player's own plunder data, not from the answer, so it
    // must have been stored before the fight is answered. The record's result is left unset here,
    // as EnterPlayerFight fills it in from the battle.
    EnterPlayerFight(CombatType::Plunder, answer.battle, answer.ownTeam, answer.opponentTeam,
                     {.kind = PvpKind::Plunder,
                      .userId = static_cast<int32_t>(answer.targetUserId),
                      .name = plunder.userName,
                      .chipTemplateId = answer.chipTemplateId,
                      .plunderValue = answer.plunderValue,
                      .rewards = answer.rewards});
    ++GetUserInfo().questParams.plunderPvpCount;
    // A fight with a helper costs no plunder, though it has counted for the quests above. The
    // floor keeps the number from going negative: 1 becomes 0, and 0 stays 0.
    if (!plunder.usedHelper) plunder.SetPlunderTimes(std::max(GetUserInfo().plunderTimes - 1, 0));
}

void OnFight(const PktSC_AckPlunderPvp& answer) {
    // The codes have gaps: the first four run from 0 to 3, then come 6 and 11. A code between
    // them, such as 4, matches no case and passes silently.
    enum Result { kFought, kUnknownPlayer, kNoneLeftToday, kLevelTooLow, kNoChips = 6, kProtected = 11 };
    switch (answer.result) {
        case kFought: return EnterFight(answer);
        case kUnknownPlayer: return RaiseEvent<GED_SHOW_PROMPT>("PlunderNotFindPlayer");
        case kNoneLeftToday: return RaiseEvent<GED_SHOW_PROMPT>("s_lbs_no_times");
        case kLevelTooLow: return RaiseEvent<GED_SHOW_PROMPT>("LevelNotEnough");
        case kNoChips: return RaiseEvent<GED_SHOW_PROMPT>("TargetHaveNoChips");
        case kProtected: return RaiseEvent<GED_SHOW_PROMPT>("PertectSucceedToCantRob");
    }
}

void OnRecords(const PktSC_AckPlunderRecord& answer) {
    Player<Plunder>().won = answer.won;
    Player<Plunder>().lost = answer.lost;
}

}  // namespace

void RegisterPlunderAnswers() {
    HandleAnswer(OnTargets, {{kAnyResult,
                              "no targets",
                              {{GED_PLUNDER_NOT_TARGETS}},
                              {},
                              "the targets are replaced; with targets the event is GED_UPDATE_PLUNDERTARGETSLIST"},
                             {kAnyResult,
                              "unchanged",
                              {},
                              {},
                              {},
                              With<PktSC_AckPlunderTargetsList>([](PktSC_AckPlunderTargetsList& answer) {
                                  // OnTargets goes by the count, so the shape has to set it; a
                                  // result would not bring out this branch.
                                  answer.targetCount = PktSC_AckPlunderTargetsList::kUnchanged;
                              })}});
    // AwayFromBattle is passed uncalled, to run before the answer comes: FightEvents lists the
    // change into battle, which is raised only from another state. The -1 at the end stands for
    // any code that OnFight does not list.
    HandleAnswer(OnFight, {{0,
                            "fought",
                            FightEvents(),
                            {},
                            "the fight plays back; the plunder fights of the quests count one more, and a fight "
                            "without a helper that is not a revenge uses up one of the plunders left",
                            nullptr,
                            AwayFromBattle},
                           {1, "target not found", {{GED_SHOW_PROMPT, "PlunderNotFindPlayer"}}},
                           {2, "none left today", {{GED_SHOW_PROMPT, "s_lbs_no_times"}}},
                           {3, "level too low", {{GED_SHOW_PROMPT, "LevelNotEnough"}}},
                           {6, "target has no pieces", {{GED_SHOW_PROMPT, "TargetHaveNoChips"}}},
                           {11, "target protected", {{GED_SHOW_PROMPT, "PertectSucceedToCantRob"}}},
                           {-1, "any other failure", {}}});
    HandleAnswer(OnRecords, {{kAnyResult, "sent", {}, {}, "the plunders won and lost are replaced; no event says so"}});
}

}  // namespace tavimor
