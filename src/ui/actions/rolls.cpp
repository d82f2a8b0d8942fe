/*
 * Moves a target along one axis and brings it back to the base past the bound. CCRepeatRoll works
 * out each position from the start point and the elapsed share of the distance, while
 * CCRepeatRollSim adds to the current position.
 */
#include "ui/actions/rolls.h"

#include <algorithm>

namespace tavimor {

void CCRepeatRoll::start(engine::Node* target) {
    Action::start(target);  // NOLINT(bugprone-parent-virtual-call): the clock must run on.
    from_ = target->getPosition();
}

void CCRepeatRoll::step(float dt) {
    tick(dt);
    // The last step covers the whole distance, unless a negative duration ends the roll where it began.
    const bool covered = isDone() && getDuration() > 0;
    const float offset = covered ? distance_ : std::min(getElapsed() / getDuration() * distance_, distance_);
    if (engine::Node* target = getTarget()) target->setPosition(PositionAt(offset));
}

engine::Point CCRepeatRoll::PositionAt(float offset) const {
    // Going left from 0 with bound -100 and base 300, an offset of 120 gives -120, which is 20
    // past the bound and becomes 280.
    const auto wrapBelow = [this](float at) { return at < bound_ ? base_ - (bound_ - at) : at; };
    const auto wrapAbove = [this](float at) { return at > bound_ ? base_ + (at - bound_) : at; };
    switch (direction_) {
        case RollDir::Left: return {wrapBelow(from_.x - offset), from_.y};
        case RollDir::Right: return {wrapAbove(from_.x + offset), from_.y};
        case RollDir::Up: return {from_.x, wrapAbove(from_.y + offset)};
        case RollDir::Down: return {from_.x, wrapBelow(from_.y - offset)};
    }
    return from_;
}

void CCRepeatRollSim::step(float dt) {
    engine::Node* target = getTarget();
    if (!target || direction_ != RollDir::Left) return;
    // The clock is not ticked here, so no time counts toward the duration.
    const float x = target->getPosition().x - speed_ * dt;
    target->setPosition({x <= bound_ ? base_ : x, target->getPosition().y});
}

}  // namespace tavimor
