#include "player/gems.h"

#include "answers/answers.h"
#include "core/events.h"
#include "net/registry.h"
#include "player/user_data.h"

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
    RequestStoneInfo();
    RaiseEvent<GED_SHOW_JEWEL_COMPOSE_SUCCESS>();
}

void OnEnchased(const PktSC_AckEnchaseStone& answer) {
    if (answer.result != 0) return;
    RequestStoneInfo();
    RaiseEvent<GED_EQ_ENCHASE_STONE_SUCCESSFULLY>();
}

void OnHoleOpened(const PktSC_AckOpenHole& answer) {
    if (answer.result == -1) RaiseEvent<GED_SHOW_PROMPT>("DataError");
    if (answer.result != 0) return;
    RequestStoneInfo();
    RequestUserInfo();
    RaiseEvent<GED_EQ_SET_OPEN_HOLE_SUCCESS>();
}

}  // namespace

void RegisterGemAnswers() {
    HandleAnswer(OnGems);
    HandleAnswer(OnComposed);
    HandleAnswer(OnEnchased);
    HandleAnswer(OnHoleOpened);
}

}  // namespace tavimor
