#pragma once

#include <functional>
#include <vector>

#include "engine/actions/action.h"

// Actions that arrange other actions in time. They hold the actions they are given.

namespace tavimor::engine {

using ActionList = std::vector<Ref<Action>>;

class Delay : public IntervalAction {
public:
    using IntervalAction::IntervalAction;
};

class Call : public InstantAction {
public:
    explicit Call(std::function<void()> callback) : callback_(std::move(callback)) {}

private:
    void apply(Node& /*target*/, float /*fraction*/) override { callback_(); }

    std::function<void()> callback_;
};

// One after another. A long frame skips none: each is brought to its end.
class Sequence : public IntervalAction {
public:
    explicit Sequence(ActionList actions);
    void start(Node* target) override;
    void stop() override;
    void update(float fraction) override;

private:
    ActionList actions_;
    size_t current_ = 0;
    bool currentHasStarted_ = false;
    float currentBegin_ = 0;  // seconds into the sequence
};

// All at once, for as long as the longest takes.
class Together : public IntervalAction {
public:
    explicit Together(ActionList actions);
    void start(Node* target) override;
    void stop() override;
    void update(float fraction) override;

private:
    ActionList actions_;
};

// Base of the actions that drive a single other one.
class ActionDecorator : public IntervalAction {
public:
    explicit ActionDecorator(Ref<IntervalAction> inner)
        : IntervalAction(inner->getDuration()), inner_(std::move(inner)) {}
    void start(Node* target) override;
    void stop() override;

protected:
    IntervalAction& inner() const { return *inner_; }

private:
    Ref<IntervalAction> inner_;
};

class RepeatForever : public ActionDecorator {
public:
    using ActionDecorator::ActionDecorator;
    void step(float dt) override;
    bool isDone() override { return false; }
};

// Bends the time of an action by a curve that leads from (0, 0) to (1, 1).
class Ease : public ActionDecorator {
public:
    using Curve = float (*)(float);

    static float sineIn(float fraction);
    static float sineOut(float fraction);
    static float exponentialIn(float fraction);

    Ease(Curve curve, Ref<IntervalAction> inner) : ActionDecorator(std::move(inner)), curve_(curve) {}
    void update(float fraction) override;

private:
    Curve curve_;
};

}  // namespace tavimor::engine
