#pragma once

#include "engine/actions/action.h"

// Actions that carry a property of their target from one value to another.

namespace tavimor::engine {

class MoveBy : public IntervalAction {
public:
    MoveBy(float duration, Point offset) : IntervalAction(duration), offset_(offset) {}
    void start(Node* target) override;

private:
    void apply(Node& target, float fraction) override;

    Point offset_;
    Point from_;
};

class ScaleTo : public IntervalAction {
public:
    ScaleTo(float duration, float scale) : ScaleTo(duration, scale, scale) {}
    ScaleTo(float duration, float scaleX, float scaleY) : IntervalAction(duration), to_{scaleX, scaleY} {}
    void start(Node* target) override;

private:
    void apply(Node& target, float fraction) override;

    Point to_;
    Point from_;
};

class SkewBy : public IntervalAction {
public:
    SkewBy(float duration, float degreesX, float degreesY) : IntervalAction(duration), degrees_{degreesX, degreesY} {}
    void start(Node* target) override;

private:
    void apply(Node& target, float fraction) override;
    virtual Point goal(Point from, Point degrees) const { return from + degrees; }

    Point degrees_;
    Point from_;
};

class SkewTo : public SkewBy {
public:
    using SkewBy::SkewBy;

private:
    Point goal(Point /*from*/, Point degrees) const override { return degrees; }
};

// From transparent to opaque, whatever the target's opacity was.
class FadeIn : public IntervalAction {
public:
    using IntervalAction::IntervalAction;

private:
    void apply(Node& target, float fraction) override;
};

// From opaque to transparent, whatever the target's opacity was.
class FadeOut : public IntervalAction {
public:
    using IntervalAction::IntervalAction;

private:
    void apply(Node& target, float fraction) override;
};

// Hides the target for the first half of each blink, and leaves it as visible as it found it.
class Blink : public IntervalAction {
public:
    Blink(float duration, int blinks) : IntervalAction(duration), blinks_(blinks) {}
    void start(Node* target) override;
    void stop() override;

private:
    void apply(Node& target, float fraction) override;

    int blinks_;
    bool wasVisible_ = true;
};

}  // namespace tavimor::engine
