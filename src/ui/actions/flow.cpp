/*
 * Times steps on a node: a script call, the removal of a child, a sequence and a repeat. The
 * script runs in update; the others override step and decide for themselves when to go on. A
 * sequence starts a member when its turn comes, steps it until it is done, then stops it and
 * starts the next.
 */
#include "ui/actions/flow.h"

#include <algorithm>

#include "base/numbers.h"
#include "engine/scene/script_runner.h"
#include "ui/assert_error.h"

namespace tavimor {

using engine::Ref;

void CCExecuteScriptFunction::update(float /*fraction*/) { engine::runScript(text_); }

CCRemoveChild::CCRemoveChild(int childTag, float removeTime, float releaseTime)
    : IntervalAction(std::max(removeTime, releaseTime)),
      childTag_(childTag),
      removeTime_(removeTime),
      releaseTime_(releaseTime) {}

void CCRemoveChild::step(float dt) {
    tick(dt);
    // Removal and release never share a step: with times 1 and 2, a step of 3 seconds removes the
    // child and the next one lets it go.
    if (!removed_ && getElapsed() >= removeTime_) {
        RemoveChild();
    } else if (getElapsed() >= releaseTime_) {
        kept_ = nullptr;
    }
}

void CCRemoveChild::RemoveChild() {
    removed_ = true;
    engine::Node* child = getTarget() ? getTarget()->getChildByTag(childTag_) : nullptr;
    if (!child) return;
    // Must come before the removal, which may drop the last other reference.
    if (releaseTime_ >= removeTime_) kept_ = child;
    child->removeFromParent();
}

void CCSequenceEx::addAction(IntervalAction& action) {
    if (&action == this) return;
    setDuration((actions_.empty() ? 0 : getDuration()) + action.getDuration());
    actions_.emplace_back(&action);
}

engine::IntervalAction* CCSequenceEx::getAction(int index) const {
    const Ref<IntervalAction>* action = ElementAt(actions_, index);
    return action ? action->get() : nullptr;
}

void CCSequenceEx::start(engine::Node* target) {
    IntervalAction::start(target);
    current_ = 0;
    StartedCurrent();
}

void CCSequenceEx::stop() {
    IntervalAction::stop();
    IntervalAction* action = getAction(current_);
    if (action && action->getTarget()) action->stop();
}

void CCSequenceEx::step(float dt) {
    if (std::exchange(stepping_, true)) return;
    tick(dt);
    actionStep(dt);
    stepping_ = false;
}

// Null at the end, and once a member has stopped the sequence.
engine::IntervalAction* CCSequenceEx::StartedCurrent() {
    IntervalAction* action = getTarget() ? getAction(current_) : nullptr;
    if (action && !action->getTarget()) action->start(getTarget());
    return action;
}

void CCSequenceEx::actionStep(float dt) {
    IntervalAction* action = StartedCurrent();
    if (!action) return;
    action->step(dt);
    if (!action->isDone()) return;
    action->stop();
    ++current_;
    // The next member starts in the same frame but gets no time, so whatever the last one left of
    // dt is dropped.
    if (IntervalAction* next = StartedCurrent()) next->step(0);
}

CCRepeatForeverEx* CCRepeatForeverEx::create(Action* action, float interval) {
    if (action) return engine::create<CCRepeatForeverEx>(*action, interval);
    ShowAssertError(__FILE__, "initWithAction");
    return nullptr;
}

void CCRepeatForeverEx::start(engine::Node* target) {
    IntervalAction::start(target);
    if (action_) action_->start(target);
}

void CCRepeatForeverEx::stop() {
    if (action_) action_->stop();
    IntervalAction::stop();
}

void CCRepeatForeverEx::step(float dt) {
    accumulated_ += dt;
    if (accumulated_ < interval_) return;
    accumulated_ -= interval_;
    // At interval 1, a dt of 2.5 runs the action once and leaves 1.5 for the next frame. The local
    // reference keeps the action alive if it replaces itself through setInstantAction.
    if (const Ref<Action> action = action_) action->update(interval_);
}

}  // namespace tavimor
