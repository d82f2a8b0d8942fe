#pragma once

#include <span>
#include <vector>

#include "engine/input/touch.h"

namespace tavimor::engine {

// A finger as the platform reports it, in view coordinates.
struct TouchPoint {
    int id = 0;
    Point inView;
};

// Hands touches to the registered delegates, lowest priority value first and among equals the
// latest registered first. Additions and removals made during a pass take effect after it.
class TouchDispatcher {
public:
    // A delegate has one handler: registering it again changes nothing.
    void addTargetedDelegate(TouchDelegate* delegate, int priority, bool swallowsTouches);
    void addStandardDelegate(TouchDelegate* delegate, int priority);
    void removeDelegate(TouchDelegate* delegate);
    // The handler keeps the touches it has claimed.
    void setPriority(TouchDelegate* delegate, int priority);

    void touchesBegan(std::span<const TouchPoint> points);
    void touchesMoved(std::span<const TouchPoint> points);
    void touchesEnded(std::span<const TouchPoint> points);
    void touchesCancelled(std::span<const TouchPoint> points);

    // Above 0, new touches go only to delegates of at least this level. Claimed touches go on.
    void SetExclusiveLevel(int level) { exclusiveLevel_ = level; }
    int GetExclusiveLevel() const { return exclusiveLevel_; }
    // Whether targeted handlers are served; nothing ever switches them off.
    bool IsProcessTarget() const { return true; }

    // With the began clip on, touches begin only inside the rectangle (world coordinates).
    // With the moved clip on, every move is dropped.
    void setEventClip(const Rect& rect) { eventClip_ = rect; }
    void setEventClipTrig(bool beganClip, bool movedClip);

private:
    friend class TouchDelegate;

    enum class Phase { Began, Moved, Ended, Cancelled };

    struct Handler {
        TouchDelegate* delegate = nullptr;  // null once it was destroyed during a pass
        int priority = 0;
        bool targeted = false;
        bool swallows = false;
        std::vector<int> claims{};
    };

    struct Change {
        enum class Kind { Add, Remove, Reorder };
        Kind kind;
        Handler handler;
    };

    void forgetDelegate(const TouchDelegate* delegate);
    void request(Change change);
    void applyChanges();
    void apply(Change change);

    std::vector<Touch> follow(std::span<const TouchPoint> points, Phase phase);
    void dispatch(std::vector<Touch> touches, Phase phase);
    bool isSwallowed(const Touch& touch, Phase phase);
    bool deliverTargeted(Handler& handler, const Touch& touch, Phase phase) const;
    void deliverStandard(TouchDelegate& delegate, std::span<const Touch> touches, Phase phase) const;
    bool admits(const TouchDelegate& delegate) const;

    std::vector<Handler> handlers_;
    std::vector<Change> changes_;
    std::vector<Touch> fingers_;
    int passDepth_ = 0;

    int exclusiveLevel_ = 0;
    Rect eventClip_;
    bool beganClip_ = false;
    bool movedClip_ = false;
};

}  // namespace tavimor::engine
