#pragma once

#include <string>
#include <vector>

#include "engine/actions/action.h"

// The actions with which screens time their steps.
namespace tavimor {

// Runs a Lua text.
class CCExecuteScriptFunction : public engine::InstantAction {
public:
    explicit CCExecuteScriptFunction(std::string text) : text_(std::move(text)) {}

    void update(float fraction) override;

private:
    std::string text_;
};

// Takes a child off its target at the remove time, and keeps it alive until the release time.
class CCRemoveChild : public engine::IntervalAction {
public:
    CCRemoveChild(int childTag, float removeTime, float releaseTime);

    void step(float dt) override;
    bool isDone() override { return IntervalAction::isDone() && !kept_; }

private:
    void RemoveChild();

    int childTag_;
    float removeTime_;
    float releaseTime_;
    bool removed_ = false;
    engine::Ref<engine::Node> kept_;
};

// A sequence that is filled one action at a time. Unlike the engine's it steps its members and waits for each to be
// done, so it also suits actions that keep their own time.
class CCSequenceEx : public engine::IntervalAction {
public:
    CCSequenceEx() : IntervalAction(0) {}

    void addAction(engine::IntervalAction& action);
    // Null outside the list.
    engine::IntervalAction* getAction(int index) const;

    void start(engine::Node* target) override;
    void stop() override;
    void step(float dt) override;
    bool isDone() override { return !getAction(current_); }

private:
    engine::IntervalAction* StartedCurrent();
    void actionStep(float dt);

    std::vector<engine::Ref<engine::IntervalAction>> actions_;
    int current_ = -1;
    bool stepping_ = false;  // a script can nest a sequence in itself
};

// Runs an action after every interval, at most once a frame, until it is stopped.
class CCRepeatForeverEx : public engine::IntervalAction {
public:
    CCRepeatForeverEx(engine::Action& action, float interval)
        : IntervalAction(0), action_(&action), interval_(interval) {}
    // Autoreleased. Without an action it reports the mistake and gives null.
    static CCRepeatForeverEx* create(engine::Action* action, float interval);

    void setInstantAction(engine::Action* action) { action_ = action; }

    void start(engine::Node* target) override;
    void stop() override;
    void step(float dt) override;
    bool isDone() override { return false; }

private:
    engine::Ref<engine::Action> action_;
    float interval_;
    float accumulated_ = 0;
};

}  // namespace tavimor
