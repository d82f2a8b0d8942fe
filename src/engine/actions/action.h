#pragma once

#include "engine/scene/node.h"

namespace tavimor::engine {

// A change to a node over time. Whoever runs an action calls `start`, then `step` once per frame
// until `isDone`, then `stop`. An action serves one run at a time and does not keep its target
// alive: the target reads as null once it has died or the action was stopped.
class Action : public Object {
public:
    virtual void start(Node* target) { target_ = target; }
    virtual void stop() { target_ = {}; }
    virtual void step(float dt) = 0;
    virtual bool isDone() = 0;
    // Shows the state at a fraction of the duration, from 0 to 1.
    virtual void update(float fraction);
    virtual float getDuration() const { return 0; }

    Node* getTarget() const { return target_.get(); }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

protected:
    // `update` for actions that change nothing but their target; called only while there is one.
    virtual void apply(Node& /*target*/, float /*fraction*/) {}

private:
    WeakRef<Node> target_;
    int tag_ = kNoTag;
};

// Happens in a single step.
class InstantAction : public Action {
public:
    void step(float /*dt*/) override { update(1); }
    bool isDone() override { return true; }
};

// Takes time. Its clock starts with the first step, whatever that step's length.
class IntervalAction : public Action {
public:
    explicit IntervalAction(float duration) { setDuration(duration); }

    void start(Node* target) override;
    void step(float dt) override;
    bool isDone() override { return elapsed_ >= duration_; }
    float getDuration() const override { return duration_; }
    float getElapsed() const { return elapsed_; }

protected:
    // Never 0, so that it can be divided by. A negative duration is kept: the action is over at its first step, which
    // shows its start.
    void setDuration(float seconds);
    void setElapsed(float seconds) { elapsed_ = seconds; }
    // Advances the clock; true for the first step since the start.
    bool tick(float dt);

private:
    float duration_ = 0;
    float elapsed_ = 0;
    bool firstTick_ = true;
};

}  // namespace tavimor::engine
