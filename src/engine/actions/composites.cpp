#include "engine/actions/composites.h"

#include <algorithm>
#include <cmath>

namespace tavimor::engine {
namespace {

// An action whose duration is negative is over as soon as it starts, and takes none of the group's time.
float timeTaken(const Action& action) { return std::max(action.getDuration(), 0.0F); }

float totalDuration(const ActionList& actions) {
    float total = 0;
    for (const Ref<Action>& action : actions) total += timeTaken(*action);
    return total;
}

float longestDuration(const ActionList& actions) {
    float longest = 0;
    for (const Ref<Action>& action : actions) longest = std::max(longest, timeTaken(*action));
    return longest;
}

// Shows a member of a group `seconds` after its own start, and stops it when that is its end or
// the group's. True when it was stopped.
bool advanceMember(Action& action, float seconds, bool groupIsOver) {
    const bool over = groupIsOver || seconds >= action.getDuration();
    action.update(over ? 1 : seconds / action.getDuration());
    if (over) action.stop();
    return over;
}

}  // namespace

Sequence::Sequence(ActionList actions) : IntervalAction(totalDuration(actions)), actions_(std::move(actions)) {}

void Sequence::start(Node* target) {
    IntervalAction::start(target);
    current_ = 0;
    currentHasStarted_ = false;
    currentBegin_ = 0;
}

void Sequence::stop() {
    if (std::exchange(currentHasStarted_, false)) actions_[current_]->stop();
    IntervalAction::stop();
}

void Sequence::update(float fraction) {
    const float now = fraction * getDuration();
    while (getTarget() && current_ < actions_.size()) {
        Action& action = *actions_[current_];
        if (!std::exchange(currentHasStarted_, true)) action.start(getTarget());
        if (!advanceMember(action, std::max(now - currentBegin_, 0.0F), fraction >= 1)) return;
        // The member may have stopped or restarted this sequence.
        if (!std::exchange(currentHasStarted_, false)) return;
        currentBegin_ += timeTaken(action);
        ++current_;
    }
}

Together::Together(ActionList actions) : IntervalAction(longestDuration(actions)), actions_(std::move(actions)) {}

void Together::start(Node* target) {
    IntervalAction::start(target);
    for (const Ref<Action>& action : actions_) action->start(target);
}

void Together::stop() {
    IntervalAction::stop();
    for (const Ref<Action>& action : actions_) action->stop();
}

void Together::update(float fraction) {
    for (const Ref<Action>& action : actions_) {
        if (action->getTarget()) advanceMember(*action, fraction * getDuration(), fraction >= 1);
    }
}

void ActionDecorator::start(Node* target) {
    IntervalAction::start(target);
    inner_->start(target);
}

void ActionDecorator::stop() {
    IntervalAction::stop();
    inner_->stop();
}

void RepeatForever::step(float dt) {
    inner().step(dt);
    if (!getTarget() || !inner().isDone()) return;
    // The time beyond the end belongs to the next round, so that the rhythm does not drift.
    const float overshoot = std::max(inner().getElapsed() - inner().getDuration(), 0.0F);
    inner().stop();
    inner().start(getTarget());
    inner().step(0);
    inner().step(std::fmod(overshoot, inner().getDuration()));
}

float Ease::sineIn(float fraction) { return 1 - std::cos(fraction * kPi / 2); }

float Ease::sineOut(float fraction) { return std::sin(fraction * kPi / 2); }

float Ease::exponentialIn(float fraction) { return std::exp2(10 * (fraction - 1)); }

void Ease::update(float fraction) {
    // The ends are exact, whatever the curve's rounding.
    inner().update(fraction > 0 && fraction < 1 ? curve_(fraction) : fraction);
}

}  // namespace tavimor::engine
