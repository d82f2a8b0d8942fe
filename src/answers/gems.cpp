/*
 * Turns the server's answers about gems into a new gem list and events for the interface. Only the
 * full list, taken by OnGems, writes to Gems; composing, setting a gem and opening a hole just ask
 * for that list again, so their effect arrives later by way of OnGems. RegisterGemAnswers pairs
 * each handler with the results, events and follow-up requests expected of it, so a change to a
 * handler needs the same change in its table.
 */
#include "player/gems.h"

#include "answers/answers.h"
#include "answers/outcomes.h"
#include "core/events.h"
#include "net/registry.h"
#include "player/user_data.h"
#include "protocol/gems.h"
#include "protocol/stamina.h"
#include "protocol/user_data.h"

namespace tavimor {
namespace {

void OnGems(const PktSC_AckStoneInfo& answer) {
    if (answer.result != 0) return;
    Player<Gems>().SetStones(answer.stones);
    RaiseEvent<GED_EQ_SET_REFRESH_STONELIST>();
    RaiseEvent<GED_REFRESH_JEWEL_LIST>();
}

void OnComposed(const PktSC_AckComposeStone& answer) {
    if (answer.result != 0) return;
    // The event below does not wait for the list asked for here, so a listener reading Gems at
    // once can still find the old stones.
    RequestStoneInfo();
    RaiseEvent<GED_SHOW_JEWEL_COMPOSE_SUCCESS>();
}

void OnEnchased(const PktSC_AckEnchaseStone& answer) {
    if (answer.result != 0) return;
    RequestStoneInfo();
    RaiseEvent<GED_EQ_ENCHASE_STONE_SUCCESSFULLY>();
}

void OnHoleOpened(const PktSC_AckOpenHole& answer) {
    // A result of -1 prompts and then leaves at the next check; other nonzero results leave
    // without a prompt.
    if (answer.result == -1) RaiseEvent<GED_SHOW_PROMPT>("DataError");
    if (answer.result != 0) return;
    RequestStoneInfo();
    // This one call accounts for two requests in the outcome table, PktCS_ReqUserData and
    // PktCS_ReqIncreasePhysical.
    RequestUserInfo();
    RaiseEvent<GED_EQ_SET_OPEN_HOLE_SUCCESS>();
}

}  // namespace

void RegisterGemAnswers() {
    HandleAnswer(OnGems,
                 {{0, "sent", {{GED_EQ_SET_REFRESH_STONELIST}, {GED_REFRESH_JEWEL_LIST}}, {}, "the gems are replaced"},
                  {-1, "refused", {}}});
    HandleAnswer(OnComposed, {{0,
                               "composed",
                               {{GED_SHOW_JEWEL_COMPOSE_SUCCESS}},
                               {PktCS_ReqStoneInfo::kId},
                               "the gems change as their list comes"},
                              {-1, "refused", {}}});
    HandleAnswer(OnEnchased, {{0,
                               "set",
                               {{GED_EQ_ENCHASE_STONE_SUCCESSFULLY}},
                               {PktCS_ReqStoneInfo::kId},
                               "the gems change as their list comes"},
                              {-1, "refused", {}}});
    HandleAnswer(OnHoleOpened, {{0,
                                 "opened",
                                 {{GED_EQ_SET_OPEN_HOLE_SUCCESS}},
                                 {PktCS_ReqStoneInfo::kId, PktCS_ReqUserData::kId, PktCS_ReqIncreasePhysical::kId},
                                 "the gems and the player's record change as their answers come"},
                                {-1, "wrong data", {{GED_SHOW_PROMPT, "DataError"}}},
                                {1, "refused", {}}});
}

}  // namespace tavimor
