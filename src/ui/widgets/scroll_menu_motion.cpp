#include <algorithm>
#include <cmath>

#include "base/log.h"
#include "engine/scene/director.h"
#include "engine/scene/script_runner.h"
#include "ui/widgets/scroll_menu.h"
#include "ui/widgets/scrolling.h"

// The touches and the inertia of the scrolling menu. The dispatcher and the scheduler keep the menu alive while they
// call it, so it outlives whatever its scripts do.
namespace tavimor {
namespace {

using engine::Point;
using engine::Touch;

constexpr std::string_view kInertiaKey = "UpdateSelfPos";
// A first move flatter than this is a swipe.
constexpr float kSwipeDegrees = 30;
constexpr float kOverdragDamping = 0.35f;
// In points per second.
constexpr float kSpringBackSpeed = 2000;

}  // namespace

bool CUIMenu::onTouchBegan(const Touch& touch) {
    if (!isVisible() || GetUIItemNum() == 0 || !IsInView(touch)) return false;
    gestureDecided_ = false;
    largestStepX_ = 0;
    BeginTap(touch);
    speed_ = 0;
    StopInertiaMove();
    return true;
}

void CUIMenu::onTouchMoved(const Touch& touch) {
    FollowTap(touch);
    if (!std::exchange(gestureDecided_, true)) SetGestureType(touch.delta());
    if (gesture_ == Gesture::Vertical) DragY(touch.delta().y);
    if (IsSwipe()) DragX(touch.delta().x);
}

void CUIMenu::onTouchEnded(const Touch& touch) {
    if (!isVisible()) return;
    if (EndTap(touch)) speed_ = 0;
    if (speed_ > kStandstill) StartInertiaMove();
    if (IsSwipe()) EndSwipe();
}

void CUIMenu::onTouchCancelled(const Touch& /*touch*/) {
    CancelTap();
    const float y = getPosition().y;
    if (speed_ > kStandstill || y < kBottomPosY || y > GetMenuTopPosY()) StartInertiaMove();
}

void CUIMenu::SetGestureType(Point move) {
    const float slope = std::atan2(std::abs(move.y), std::abs(move.x));
    // A finger at rest is reported as moving whenever another one moves, and has no direction to swipe in.
    if (gestures.horizontalEnable && move.x != 0 && slope < engine::toRadians(kSwipeDegrees)) {
        gesture_ = move.x > 0 ? Gesture::SwipeRight : Gesture::SwipeLeft;
    } else {
        gesture_ = gestures.verticalEnable ? Gesture::Vertical : Gesture::Ignored;
    }
}

void CUIMenu::TakeSpeed(float step) {
    direction_ = std::copysign(1.0f, step);
    speed_ = std::min(std::abs(step), s_fListMoveMaxSpeed);
}

void CUIMenu::DragY(float dy) {
    LogInfo("fAddY {:f}", dy);
    if (std::abs(dy) > kStandstill) TakeSpeed(2 * dy);
    const float y = getPosition().y;
    const float top = GetMenuTopPosY();
    if (y <= kBottomPosY || y > top) dy *= kOverdragDamping;

    if (gestures.moveOutBoundEnable) {
        ScrollToY(y + dy);
    } else if (y + kStandstill > kBottomPosY && y < top + kStandstill) {
        ScrollToY(std::clamp(y + dy, kBottomPosY, top));
    }
}

void CUIMenu::DragX(float dx) {
    const float x = xBeforeLastStep_ = getPosition().x;
    largestStepX_ = std::max(largestStepX_, std::abs(dx));
    if (!gestures.isAutoOnHorizonetal) return setPosition({x + dx, getPosition().y});

    if (std::abs(dx) > kStandstill) TakeSpeed(dx);
    // A row scrolls towards negative x, so this damps it along its whole length; screens are tuned to that pace.
    if (x <= 0 || x > GetMenuSize().width) dx *= kOverdragDamping;
    ScrollToX(x + dx);
}

void CUIMenu::EndSwipe() {
    const float way = gesture_ == Gesture::SwipeRight ? 1 : -1;
    const float x = getPosition().x;
    const bool keptItsWay = way * (x - xBeforeLastStep_) > 0;
    const float distance = gestures.turnPageThresholdDistance * engine::Director::shared().getContentScaleFactor();
    const bool farOrFast = way * (x - restPos_.x) > distance || largestStepX_ >= gestures.turnPageThresholdSpeed;
    if (!keptItsWay || !farOrFast) return RecoverPosY();

    engine::runScript(gesture_ == Gesture::SwipeRight ? scripts.onLeft : scripts.onRight);
    // The new page starts at its top.
    SetMenuPos({restPos_.x, 0});
    UpdateSideBar(0);
}

void CUIMenu::StartInertiaMove() {
    schedule(kInertiaKey, [this](float dt) { UpdateSelfPos(dt); });
}

void CUIMenu::StopInertiaMove() { unschedule(kInertiaKey); }

void CUIMenu::EndInertiaMove() {
    StopInertiaMove();
    engine::runScript(scripts.onMoveEnd);
}

void CUIMenu::UpdateSelfPos(float dt) {
    if (!IsSwipe()) UpdateSelfPosY(dt);
    if (gesture_ != Gesture::Vertical) UpdateSelfPosX(dt);
}

void CUIMenu::UpdateSelfPosY(float dt) {
    const float y = getPosition().y;
    const float top = GetMenuTopPosY();
    if (y < kBottomPosY || y > top) {
        const float end = y < kBottomPosY ? kBottomPosY : top;
        speed_ = kSpringBackSpeed * dt;
        direction_ = y < end ? 1 : -1;
        const bool arrives = speed_ >= std::abs(end - y);
        const float next = arrives ? end : y + speed_ * direction_;
        if (arrives) EndInertiaMove();
        return ScrollToY(next);
    }
    if (speed_ <= 0) return EndInertiaMove();

    speed_ -= s_fListMoveDecelerate * dt;
    const float next = y + speed_ * direction_;
    if (next <= kBottomPosY || next >= top) EndInertiaMove();
    ScrollToY(std::clamp(next, kBottomPosY, top));
}

// A row does not glide: within its ends it only reports the end of the move, every frame until its speed is spent.
void CUIMenu::UpdateSelfPosX(float dt) {
    const bool spent = speed_ - s_fListMoveDecelerate * dt <= 0;
    if (spent) EndInertiaMove();

    const float x = getPosition().x;
    const float range = contentLength_ - GetMenuSize().width + layout.itemDist;
    if (x <= 0 && x >= -range) {
        speed_ -= s_fListMoveDecelerate * dt;
        if (!spent) engine::runScript(scripts.onMoveEnd);
        return;
    }

    speed_ = kSpringBackSpeed * dt;
    direction_ = x > 0 ? -1 : 1;
    // Content shorter than the view travels right until it has passed its place.
    if (x <= 0 && range <= 0) return ScrollToX(x + speed_);
    StopInertiaMove();
    ScrollToX(x > 0 ? 0 : -range);
}

}  // namespace tavimor
