#pragma once

#include "engine/actions/action.h"

// Scrolling backdrops: a target that passes the bound comes back at the base.
namespace tavimor {

// Scripts may pass any number; the target then stays where it is.
enum class RollDir : int32_t { Left, Right, Up, Down };

// Covers a distance in a given time, and carries what it overshoots the bound by over to the base. It serves one run:
// starting it again does not reset its clock.
class CCRepeatRoll : public engine::IntervalAction {
public:
    CCRepeatRoll(RollDir direction, float distance, float duration, float bound, float base)
        : IntervalAction(duration), direction_(direction), distance_(distance), bound_(bound), base_(base) {}

    void start(engine::Node* target) override;
    void step(float dt) override;

private:
    engine::Point PositionAt(float offset) const;

    RollDir direction_;
    float distance_;
    float bound_;
    float base_;
    engine::Point from_;
};

// Rolls at a fixed speed until it is stopped, whatever its duration. It moves only to the left, and drops the
// overshoot.
class CCRepeatRollSim : public engine::IntervalAction {
public:
    CCRepeatRollSim(RollDir direction, float duration, float speed, float bound, float base)
        : IntervalAction(duration), direction_(direction), speed_(speed), bound_(bound), base_(base) {}

    void step(float dt) override;

private:
    RollDir direction_;
    float speed_;
    float bound_;
    float base_;
};

}  // namespace tavimor
