/*
 * Turns frame times into a fraction of an action's duration and hands it to apply while there is a
 * target.
 */
#include "engine/actions/action.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tavimor::engine {

void Action::update(float fraction) {
    if (Node* target = getTarget()) apply(*target, fraction);
}

void IntervalAction::start(Node* target) {
    Action::start(target);
    elapsed_ = 0;
    firstTick_ = true;
}

void IntervalAction::step(float dt) {
    tick(dt);
    update(std::clamp(elapsed_ / duration_, 0.0F, 1.0F));
}

void IntervalAction::setDuration(float seconds) {
    using Limits = std::numeric_limits<float>;
    // NaN is tested for apart because clamp would let it through; infinities become the largest
    // finite values.
    duration_ =
        seconds == 0 || std::isnan(seconds) ? Limits::epsilon() : std::clamp(seconds, Limits::lowest(), Limits::max());
}

bool IntervalAction::tick(float dt) {
    const bool first = std::exchange(firstTick_, false);
    // First steps of 0.5 and 0.1 seconds leave the clock at 0, then 0.1.
    elapsed_ = first ? 0 : elapsed_ + dt;
    return first;
}

}  // namespace tavimor::engine
