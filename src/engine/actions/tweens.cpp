/*
 * Sets node properties from a fraction of the duration. Moves, scales and skews record the
 * target's value in start and compute from that record instead of from the last frame, so rounding
 * does not build up.
 */
#include "engine/actions/tweens.h"

#include <cmath>

namespace tavimor::engine {
namespace {

uint8_t opacityAt(float fraction) { return static_cast<uint8_t>(kOpaque * fraction); }

}  // namespace

void MoveBy::start(Node* target) {
    IntervalAction::start(target);
    from_ = target->getPosition();
}

void MoveBy::apply(Node& target, float fraction) { target.setPosition(from_ + offset_ * fraction); }

void ScaleTo::start(Node* target) {
    IntervalAction::start(target);
    from_ = {target->getScaleX(), target->getScaleY()};
}

void ScaleTo::apply(Node& target, float fraction) {
    const Point scale = interpolate(from_, to_, fraction);
    target.setScaleX(scale.x);
    target.setScaleY(scale.y);
}

void SkewBy::start(Node* target) {
    IntervalAction::start(target);
    from_ = {target->getSkewX(), target->getSkewY()};
}

void SkewBy::apply(Node& target, float fraction) {
    // From 10, degrees of 30 lead to 40 in SkewBy but to 30 in SkewTo.
    const Point skew = interpolate(from_, goal(from_, degrees_), fraction);
    target.setSkewX(skew.x);
    target.setSkewY(skew.y);
}

void FadeIn::apply(Node& target, float fraction) { target.setOpacity(opacityAt(fraction)); }

void FadeOut::apply(Node& target, float fraction) { target.setOpacity(opacityAt(1 - fraction)); }

void Blink::start(Node* target) {
    IntervalAction::start(target);
    wasVisible_ = target->isVisible();
}

void Blink::stop() {
    // Has to come before the base stop, which clears the target.
    if (Node* target = getTarget()) target->setVisible(wasVisible_);
    IntervalAction::stop();
}

void Blink::apply(Node& target, float fraction) {
    if (blinks_ <= 0) return;
    // With 2 blinks, 0.1 gives 0.2, hidden, and 0.3 gives 0.6, visible. At 1 the remainder is 0,
    // so the target stays hidden until stop restores it.
    target.setVisible(std::fmod(fraction * static_cast<float>(blinks_), 1.0F) > 0.5F);
}

}  // namespace tavimor::engine
