/*
 * A state manager is driven through several switches, and everything that happens is appended to
 * one trace string: the calls on the states, the window release and the events. The expected
 * strings therefore prove the order, with the old state shut down and the windows released before
 * the new state becomes active. The events reach the trace only when the event system is updated,
 * so they come last.
 */
#include "core/game_state.h"

#include <gtest/gtest.h>

#include "core/event_system.h"
#include "engine/scene/director.h"
#include "engine/scene/scheduler.h"

namespace tavimor {
namespace {

std::string trace;

struct TracedState : CGameStateBase {
    TracedState(GameStateType type, std::string name) : type(type), name(std::move(name)) {}
    GameStateType GetType() const override { return type; }
    void Update(float) override { trace += name + ".update "; }
    void OnActive() override { trace += name + ".active "; }
    void OnShutdown() override { trace += name + ".shutdown "; }

    GameStateType type;
    std::string name;
};

TEST(GameStates, ASwitchLeavesTheOldStateBeforeItEntersTheNew) {
    CGameEventSystem& events = *CGameEventSystem::SharedManager();
    events.Init();
    // The observer reads the first argument of every event, so each event raised here must carry
    // one.
    events.SetObserver([](const sCommand& event) { trace += std::string(event.name) + ":" + event.arguments.at(0); });
    CGameStateManager states;
    states.RegisterGameState(std::make_unique<TracedState>(GameStateType::Login, "login"));
    states.RegisterGameState(std::make_unique<TracedState>(GameStateType::Run, "run"));
    // The first state registered for a type stays: "latecomer" never shows up in the trace.
    states.RegisterGameState(std::make_unique<TracedState>(GameStateType::Run, "latecomer"));
    states.SetWindowRelease([] { trace += "release "; });
    const auto switchTo = [&](GameStateType type) {
        states.ChangeGameState(type);
        states.update(0);
        events.update(0);
        return std::exchange(trace, {});
    };
    engine::Scheduler& scheduler = engine::Director::shared().scheduler();
    // A scale other than 1 makes the reset visible. Entering the first state leaves it at 2, and
    // only the switch from one state to another sets it back to 1.
    scheduler.setTimeScale(2);

    EXPECT_EQ(switchTo(GameStateType::Login), "login.active login.update GED_GAME_STATE_LOGIN:Enter");
    // Asking for the current state is no switch: it is only updated, and no event is raised.
    EXPECT_EQ(switchTo(GameStateType::Login), "login.update ");
    EXPECT_EQ(scheduler.getTimeScale(), 2);
    EXPECT_EQ(switchTo(GameStateType::Run), "login.shutdown release run.active run.update GED_GAME_STATE_RUN:Enter");
    EXPECT_EQ(scheduler.getTimeScale(), 1);
    // No state is registered for type 7. The old state is left and the windows are released, but
    // nothing is entered and no event follows.
    EXPECT_EQ(switchTo(GameStateType{7}), "run.shutdown release ");
}

}  // namespace
}  // namespace tavimor
