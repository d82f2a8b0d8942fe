/*
 * Keeps one state object per type and passes frames and the return to the foreground to the
 * current one alone. A change shuts the old state down, releases the windows, resets the time
 * scale, starts the new state and then queues its event, so the handlers run after current_ has
 * been set.
 */
#include "core/game_state.h"

#include <algorithm>

#include "core/events.h"
#include "engine/scene/director.h"
#include "engine/scene/scheduler.h"

namespace tavimor {
namespace {

// In the order of GameStateType.
constexpr std::array kEnterEvents = {GED_GAME_STATE_DOWNLOAD, GED_GAME_STATE_LOGIN, GED_GAME_STATE_RUN,
                                     GED_GAME_STATE_COMBAT};
// Chosen at run time, so their one argument is checked here.
static_assert(std::ranges::all_of(kEnterEvents, [](GameEvent event) { return TakesArguments(event, 1); }));

}  // namespace

CGameStateManager* CGameStateManager::SharedManager() {
    static auto* const instance = new CGameStateManager;
    return instance;
}

void CGameStateManager::RegisterGameState(std::unique_ptr<CGameStateBase> state) {
    const auto slot = static_cast<size_t>(state->GetType());
    if (slot < kStateCount && !states_[slot]) states_[slot] = std::move(state);
}

CGameStateBase* CGameStateManager::GetGameState(GameStateType type) const {
    // None is -1 and turns into the largest size_t, so this one comparison rejects it along with
    // numbers past the end.
    const auto slot = static_cast<size_t>(type);
    return slot < kStateCount ? states_[slot].get() : nullptr;
}

void CGameStateManager::ChangeGameState(GameStateType type) {
    if (type == current_) return;
    if (CGameStateBase* old = GetCurrGameState()) Leave(*old);
    // OnActive runs while current_ still names the old state. A type without a registered object
    // becomes current and raises its event all the same.
    if (CGameStateBase* next = GetGameState(type)) next->OnActive();
    current_ = type;
    if (const auto slot = static_cast<size_t>(type); slot < kStateCount)
        RaiseEventWithTexts(kEnterEvents[slot], {"Enter"});
}

void CGameStateManager::update(float dt) {
    if (CGameStateBase* state = GetCurrGameState()) state->Update(dt);
}

void CGameStateManager::AppEnterForeground() {
    if (CGameStateBase* state = GetCurrGameState()) state->AppEnterForeground();
}

void CGameStateManager::Leave(CGameStateBase& state) {
    state.OnShutdown();
    if (releaseWindows_) releaseWindows_();
    engine::Director::shared().scheduler().setTimeScale(1);
}

}  // namespace tavimor
