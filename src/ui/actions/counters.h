#pragma once

#include "engine/actions/action.h"

// Actions that carry a widget's value from one number to another. On any other node they report the mistake and run
// their time without effect.
namespace tavimor {

class CountingAction : public engine::IntervalAction {
public:
    CountingAction(float duration, float from, float to) : IntervalAction(duration), from_(from), to_(to) {}

protected:
    float ValueAt(float fraction) const { return fraction < 1 ? engine::interpolate(from_, to_, fraction) : to_; }

private:
    float from_;
    float to_;
};

// Counts in a text widget, in whole numbers.
class CCTimeRolling : public CountingAction {
public:
    using CountingAction::CountingAction;
    void start(engine::Node* target) override;

private:
    void apply(engine::Node& target, float fraction) override;
};

// Moves the progress of a texture widget.
class CCUITextureProgressTimer : public CountingAction {
public:
    using CountingAction::CountingAction;
    void start(engine::Node* target) override;

private:
    void apply(engine::Node& target, float fraction) override;
};

}  // namespace tavimor
