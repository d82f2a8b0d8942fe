/*
 * Follows the fingers on the screen and delivers each phase of their touches to the registered
 * delegates. Reported points pass through follow(), which turns them into touches with a previous
 * location, then through dispatch(), which offers each touch to the targeted handlers and hands
 * the rest to the standard ones in one batch. Delegates may add, remove or destroy handlers from
 * inside a callback. For that reason handlers_ keeps its size and order while passDepth_ is above
 * 0, and requests wait in changes_ until the outermost pass ends.
 */
#include "engine/input/touch_dispatcher.h"

#include <algorithm>

#include "engine/scene/director.h"

namespace tavimor::engine {
namespace {

// Null for a delegate that is not an Object; nothing here then keeps it alive during its callback.
Ref<Object> hold(TouchDelegate* delegate) { return dynamic_cast<Object*>(delegate); }

}  // namespace

void TouchDispatcher::addTargetedDelegate(TouchDelegate* delegate, int priority, bool swallowsTouches) {
    request({Change::Kind::Add, {delegate, priority, true, swallowsTouches}});
}

void TouchDispatcher::addStandardDelegate(TouchDelegate* delegate, int priority) {
    request({Change::Kind::Add, {delegate, priority}});
}

void TouchDispatcher::removeDelegate(TouchDelegate* delegate) { request({Change::Kind::Remove, {delegate}}); }

void TouchDispatcher::setPriority(TouchDelegate* delegate, int priority) {
    request({Change::Kind::Reorder, {delegate, priority}});
}

void TouchDispatcher::forgetDelegate(const TouchDelegate* delegate) {
    // Queued requests for the delegate go too, since they would bring a dangling pointer back
    // after the pass.
    std::erase_if(changes_, [&](const Change& change) { return change.handler.delegate == delegate; });
    for (Handler& handler : handlers_) {
        // The entry is only blanked, because a pass may be walking the vector; applyChanges()
        // erases it once no pass runs.
        if (handler.delegate == delegate) handler.delegate = nullptr;
    }
    applyChanges();
}

void TouchDispatcher::request(Change change) {
    changes_.push_back(std::move(change));
    applyChanges();
}

void TouchDispatcher::applyChanges() {
    if (passDepth_ > 0) return;
    std::erase_if(handlers_, [](const Handler& handler) { return !handler.delegate; });
    for (Change& change : changes_) apply(std::move(change));
    changes_.clear();
}

void TouchDispatcher::apply(Change change) {
    Handler& handler = change.handler;
    const auto known = std::find_if(handlers_.begin(), handlers_.end(),
                                    [&](const Handler& each) { return each.delegate == handler.delegate; });
    const bool isKnown = known != handlers_.end();
    // Adding a known delegate and removing or reordering an unknown one both end here.
    if (isKnown == (change.kind == Change::Kind::Add)) return;
    if (isKnown) {
        // A reorder keeps the old entry with its claims and changes just the priority, then
        // inserts it again below.
        known->priority = handler.priority;
        handler = std::move(*known);
        handlers_.erase(known);
    }
    if (change.kind == Change::Kind::Remove) return;
    // Stopping at an equal priority puts the newcomer first among equals: 0 added to -128, 0, 5
    // lands at index 1.
    const auto place = std::find_if(handlers_.begin(), handlers_.end(),
                                    [&](const Handler& each) { return each.priority >= handler.priority; });
    handlers_.insert(place, std::move(handler));
}

void TouchDispatcher::setEventClipTrig(bool beganClip, bool movedClip) {
    beganClip_ = beganClip;
    movedClip_ = movedClip;
}

void TouchDispatcher::touchesBegan(std::span<const TouchPoint> points) {
    // A finger whose end the platform lost must not leave a handler waiting for ever.
    touchesCancelled(points);
    std::vector<Touch> touches = follow(points, Phase::Began);
    if (touches.empty() || (beganClip_ && !eventClip_.containsPoint(touches.back().location))) return;
    dispatch(std::move(touches), Phase::Began);
}

void TouchDispatcher::touchesMoved(std::span<const TouchPoint> points) {
    // Positions are updated even when the move is dropped, so the next delta is measured from the
    // finger's latest place.
    std::vector<Touch> touches = follow(points, Phase::Moved);
    if (!movedClip_) dispatch(std::move(touches), Phase::Moved);
}

void TouchDispatcher::touchesEnded(std::span<const TouchPoint> points) {
    dispatch(follow(points, Phase::Ended), Phase::Ended);
}

void TouchDispatcher::touchesCancelled(std::span<const TouchPoint> points) {
    dispatch(follow(points, Phase::Cancelled), Phase::Cancelled);
}

// Updates the fingers that are down and returns their touches. A finger that never began is left out.
std::vector<Touch> TouchDispatcher::follow(std::span<const TouchPoint> points, Phase phase) {
    std::vector<Touch> touches;
    for (const TouchPoint& point : points) {
        const Point location = Director::shared().convertToGL(point.inView);
        if (phase == Phase::Began) fingers_.push_back({point.id, location, location});
        const auto finger =
            std::find_if(fingers_.begin(), fingers_.end(), [&](const Touch& each) { return each.id == point.id; });
        if (finger == fingers_.end()) continue;
        // A finger going from x 10 to 14 gets previous 10 and location 14. One that has just begun
        // gets equal points.
        finger->previousLocation = std::exchange(finger->location, location);
        touches.push_back(*finger);
        if (phase == Phase::Ended || phase == Phase::Cancelled) fingers_.erase(finger);
    }
    return touches;
}

void TouchDispatcher::dispatch(std::vector<Touch> touches, Phase phase) {
    ++passDepth_;
    std::erase_if(touches, [&](const Touch& touch) { return isSwallowed(touch, phase); });
    for (const Handler& handler : handlers_) {
        if (handler.targeted || !handler.delegate || touches.empty()) continue;
        deliverStandard(*handler.delegate, touches, phase);
    }
    --passDepth_;
    applyChanges();
}

// Offers the touch to the targeted handlers.
bool TouchDispatcher::isSwallowed(const Touch& touch, Phase phase) {
    return std::any_of(handlers_.begin(), handlers_.end(), [&](Handler& handler) {
        // Delivery comes before the swallows test, so a claimant that does not swallow still gets
        // the touch and the search goes on.
        return handler.targeted && handler.delegate && deliverTargeted(handler, touch, phase) && handler.swallows;
    });
}

// True when the touch is the handler's.
bool TouchDispatcher::deliverTargeted(Handler& handler, const Touch& touch, Phase phase) const {
    TouchDelegate& delegate = *handler.delegate;
    const Ref<Object> held = hold(&delegate);
    if (phase == Phase::Began) {
        const bool claimed = admits(delegate) && delegate.onTouchBegan(touch);
        if (claimed) handler.claims.push_back(touch.id);
        return claimed;
    }
    const auto claim = std::find(handler.claims.begin(), handler.claims.end(), touch.id);
    if (claim == handler.claims.end()) return false;
    // The claim goes before the callback, which may start another pass that changes claims and
    // invalidates the iterator.
    if (phase != Phase::Moved) handler.claims.erase(claim);

    if (phase == Phase::Ended) delegate.onTouchEnded(touch);
    if (phase == Phase::Cancelled) delegate.onTouchCancelled(touch);
    // A move of no length is not reported, yet the touch still counts as the handler's and can be
    // swallowed.
    if (phase == Phase::Moved && touch.isSendMoveTouch()) delegate.onTouchMoved(touch);
    return true;
}

void TouchDispatcher::deliverStandard(TouchDelegate& delegate, std::span<const Touch> touches, Phase phase) const {
    const Ref<Object> held = hold(&delegate);
    if (phase == Phase::Began && admits(delegate)) delegate.onTouchesBegan(touches);
    if (phase == Phase::Moved) delegate.onTouchesMoved(touches);
    if (phase == Phase::Ended) delegate.onTouchesEnded(touches);
    if (phase == Phase::Cancelled) delegate.onTouchesCancelled(touches);
}

// With a level of 2, a delegate of level 1 is refused and one of level 2 admitted. Only the began
// phase asks.
bool TouchDispatcher::admits(const TouchDelegate& delegate) const {
    return exclusiveLevel_ <= 0 || delegate.GetExclusiveLevel() >= exclusiveLevel_;
}

}  // namespace tavimor::engine
