/*
 * Stores the server's answers about dungeons: the player's progress, the activity dungeons and the
 * rankings. Accepted answers replace whole lists instead of merging into them, so what the answer
 * lacks is gone afterwards. The handlers write first and raise their event afterwards; the first
 * places are stored without one. Opening a hidden dungeon also asks for the treasures, whose
 * answer finishes that step for the screens.
 */
#include "player/dungeons.h"

#include "answers/answers.h"
#include "answers/outcomes.h"
#include "base/console.h"
#include "core/events.h"
#include "net/registry.h"
#include "player/activity_dungeons.h"
#include "player/node_ranks.h"
#include "player/requests.h"
#include "player/treasures.h"
#include "player/user_data.h"
#include "protocol/dungeons.h"
#include "protocol/treasures.h"

namespace tavimor {
namespace {

// Replaces the three dungeon lists and both extra counts together, so they always come from the
// same answer.
void OnProgress(const PktSC_Ackfbstatus& answer) {
    if (answer.result != 0) return;
    Dungeons& dungeons = Player<Dungeons>();
    dungeons.fbList = answer.storyDungeons;
    dungeons.generalFbList = answer.generalDungeons;
    dungeons.hideFbList = answer.hiddenDungeons;
    dungeons.extraDupNormal = answer.extraNormal;
    dungeons.extraDupElite = answer.extraElite;
    RaiseEvent<GED_USER_DATA_CHANGED_FB>();
    // Reports this answer as one of those awaited on entering the game. It comes after the lists
    // are stored, and a refused answer never reaches it.
    EnterGameAnswerArrived(answer);
}

void OnHiddenDungeonOpened(const PktSC_AckOpenHideFb& answer) {
    if (answer.result != 0) return;
    Player<Dungeons>().hideFbList = answer.hiddenDungeons;
    GetUserInfo().starCount = static_cast<uint16_t>(answer.starCount);
    // The event below doesn't wait for the treasures asked for here; listeners get the new star
    // count and hidden dungeons first.
    RequestCimeliaInfo();
    RaiseEvent<GED_USER_DATA_CHANGED_USER_INFO>();
}

void OnActivityDungeons(const PktSC_AckEventfbState& answer) {
    if (answer.result != 0) return;
    Player<ActivityDungeons>().SetList(answer.dungeons);
    RaiseEvent<GED_ACTIVITYFB_STATUS_UPDATE_SUCCESS>();
}

// Updates the states alone and leaves the list to OnActivityDungeons. Both raise the same event,
// so a listener can't tell from it which of the two changed.
void OnActivityStates(const PktSC_AckEventfbComState& answer) {
    if (answer.result != 0) return;
    Player<ActivityDungeons>().SetStates(answer.states);
    RaiseEvent<GED_ACTIVITYFB_STATUS_UPDATE_SUCCESS>();
}

// The screen waits for the event, so it follows a failure too.
void OnNodeRank(const PktSC_AckGetNodeRank& answer) {
    // After a failure the ranks of the last good answer stay, and the screen shows those.
    if (answer.result == 0) {
        Player<NodeRanks>().nodeRankList = answer.ranks;
        Player<NodeRanks>().IsNodeRankNo4 = answer.isNo4;
    }
    RaiseEvent<GED_NODE_RANK_GET_SUCCESS>();
}

void OnFirstPlaces(const PktSC_AckStoryFbRank1st& answer) {
    // A failure is only printed, and the first places known before are kept.
    if (answer.result != 0) return PrintLine("ackstoryfbrank1st error");
    Player<NodeRanks>().SetStoryFB1stRanks(answer.storyFBRank);
}

}  // namespace

void RegisterDungeonAnswers() {
    HandleAnswer(OnProgress, {{0,
                               "sent",
                               {{GED_USER_DATA_CHANGED_FB}},
                               {},
                               "the story, general and hidden dungeons and their extra counts are replaced"},
                              {-1, "refused", {}}});
    HandleAnswer(OnHiddenDungeonOpened, {{0,
                                          "opened",
                                          {{GED_USER_DATA_CHANGED_USER_INFO}},
                                          {PktCS_ReqCimeliaInfo::kId},
                                          "the hidden dungeons and the star count are replaced; "
                                          "GED_ACTIVITE_HIDDEN_DUNGEON_SUCCESS follows with the treasures"},
                                         {-1, "refused", {}}});
    HandleAnswer(OnActivityDungeons,
                 {{0, "sent", {{GED_ACTIVITYFB_STATUS_UPDATE_SUCCESS}}, {}, "the activity dungeons are replaced"},
                  {-1, "refused", {}}});
    HandleAnswer(
        OnActivityStates,
        {{0, "sent", {{GED_ACTIVITYFB_STATUS_UPDATE_SUCCESS}}, {}, "the activity dungeons' states are replaced"},
         {-1, "refused", {}}});
    HandleAnswer(OnNodeRank);
    HandleAnswer(OnFirstPlaces);
    // Registers the packet as one that needs no handling, with the reason, so its arrival changes
    // nothing here.
    IgnoreAnswer<PktSC_AckUpdateStoryInfo>("saved; the story's state is the client's own");
}

}  // namespace tavimor
