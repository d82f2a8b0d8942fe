/*
 * Blends two transform keys into the pose at a position between them. Outside the stretch between
 * the keys nothing is extrapolated: the nearer key's pose comes back whole.
 */
#include "skeleton/key_frames.h"

namespace tavimor {

Pose CKeyFrameData::Lerp(const CKeyFrameData& a, const CKeyFrameData& b, float position) {
    const auto start = static_cast<float>(a.GetFrame());
    const float span = static_cast<float>(b.GetFrame()) - start;
    // Both keys are the same one before the first key and from the last key on; dividing by that
    // span of 0 must not happen. Between keys on 10 and 20, position 15 gives 0.5.
    const float t = span == 0 ? 0 : (position - start) / span;
    const Pose& from = a.pose;
    const Pose& to = b.pose;
    // Written as a negation so that a NaN also ends here.
    if (!(t > 0)) return from;
    if (t >= 1) return to;

    // Equal ends skip the arithmetic, so rounding cannot turn a steady 255 into 254 in lerpByte.
    const auto lerp = [t](float x, float y) { return x == y ? x : engine::interpolate(x, y, t); };
    const auto lerpByte = [&](uint8_t x, uint8_t y) { return TruncateTo<uint8_t>(lerp(x, y)); };
    return {.position = {lerp(from.position.x, to.position.x), lerp(from.position.y, to.position.y)},
            .rotation = lerp(from.rotation, to.rotation),
            .scaleX = lerp(from.scaleX, to.scaleX),
            .scaleY = lerp(from.scaleY, to.scaleY),
            .skewX = lerp(from.skewX, to.skewX),
            .skewY = lerp(from.skewY, to.skewY),
            .color = {lerpByte(from.color.r, to.color.r), lerpByte(from.color.g, to.color.g),
                      lerpByte(from.color.b, to.color.b)},
            .opacity = lerpByte(from.opacity, to.opacity),
            .visible = from.visible};
}

}  // namespace tavimor
