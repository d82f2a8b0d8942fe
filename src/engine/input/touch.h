#pragma once

#include <span>

#include "engine/scene/geometry.h"

namespace tavimor::engine {

// One finger on the screen, in GL (world) coordinates.
struct Touch {
    int id = 0;
    Point location;
    Point previousLocation;

    Point delta() const { return location - previousLocation; }
    // False for a move of no length.
    bool isSendMoveTouch() const;
};

// Receives touches from the dispatcher, and leaves it on being destroyed. A delegate that is also
// an Object is kept alive while it handles a touch.
class TouchDelegate {
public:
    virtual ~TouchDelegate();

    // For targeted handlers: true claims the touch, and only a claimed touch is followed.
    virtual bool onTouchBegan(const Touch& /*touch*/) { return false; }
    virtual void onTouchMoved(const Touch& /*touch*/) {}
    virtual void onTouchEnded(const Touch& /*touch*/) {}
    virtual void onTouchCancelled(const Touch& /*touch*/) {}

    // For standard handlers: every touch that no targeted handler swallowed.
    virtual void onTouchesBegan(std::span<const Touch> /*touches*/) {}
    virtual void onTouchesMoved(std::span<const Touch> /*touches*/) {}
    virtual void onTouchesEnded(std::span<const Touch> /*touches*/) {}
    virtual void onTouchesCancelled(std::span<const Touch> /*touches*/) {}

    // See TouchDispatcher::SetExclusiveLevel.
    void SetExclusiveLevel(int level) { exclusiveLevel_ = level; }
    int GetExclusiveLevel() const { return exclusiveLevel_; }

private:
    int exclusiveLevel_ = 0;
};

}  // namespace tavimor::engine
