/*
 * Moves a row of item windows page by page. The first items added fix the page width and the
 * middle slot, on which all later steps rest. A finger move only chooses direction, speed and
 * target page; letting go or a cancelled touch schedules UpdateSelfPosX, which steps towards the
 * target, rescales the items and runs the move script until it arrives.
 */
#include "ui/widgets/carousel.h"

#include <algorithm>
#include <cmath>

#include "base/log.h"
#include "engine/input/touch_dispatcher.h"
#include "engine/scene/director.h"
#include "engine/scene/script_runner.h"
#include "ui/widgets/scrolling.h"

namespace tavimor {
namespace {

using engine::Touch;

constexpr int kItemsPerPage = 3;
constexpr int kLastPage = 2;
constexpr float kPageSpeed = std::min(20.0f, s_fListMoveMaxSpeed);
constexpr std::string_view kMoveKey = "UpdateSelfPosX";

constexpr std::string_view kScaledWidget = "Textrue_house";
// What an item loses for being as far from the middle slot as that is from the screen's left edge.
constexpr double kScaleLoss = 0.2;
constexpr double kOpacityLoss = 0.25;

float WorldX(const engine::Node& item) { return item.getParent()->convertToWorldSpace(item.getPosition()).x; }

}  // namespace

void CUIMenuHome::AddUIItem(CUIInterface& item) {
    // Shared by all carousels, so that no two items get the same tag from here; a failed insertion
    // uses one up too.
    static int lastItemTag = 0;
    if (!InsertItem(item, GetUIItemNum(), ++lastItemTag)) return;
    const float width = item.getContentSize().width;
    PlaceItem(item, {contentX_, getPosition().y});
    contentX_ += width;

    if (pageWidth_ == 0) pageWidth_ = width * kItemsPerPage;
    // With three items to a page this is the second item, measured where the carousel stands at
    // that moment.
    if (GetUIItemNum() == kItemsPerPage / 2 + 1) centreX_ = WorldX(item);
    if (GetUIItemNum() == kItemsPerPage) UpdateScale();
}

void CUIMenuHome::RemoveAllItem() {
    EraseAllItems();
    contentX_ = 0;
}

void CUIMenuHome::registerWithTouchDispatcher() {
    engine::Director::shared().touches().addTargetedDelegate(this, getHandlerPriority(), false);
}

bool CUIMenuHome::onTouchBegan(const Touch& touch) {
    BeginTap(touch);
    speed_ = 0;
    return true;
}

void CUIMenuHome::onTouchMoved(const Touch& touch) {
    FollowTap(touch);
    // Without a first item there is no page width, and CurrentPage would divide by zero.
    if (pageWidth_ == 0) return;
    if (touch.delta().x != 0) speed_ = kPageSpeed;
    direction_ = touch.delta().x > 0 ? 1 : -1;
    SetTargetPosX();
}

void CUIMenuHome::onTouchEnded(const Touch& touch) {
    if (!isVisible()) return;
    if (EndTap(touch)) speed_ = 0;
    StartMoving();
}

void CUIMenuHome::onTouchCancelled(const Touch& /*touch*/) {
    CancelTap();
    StartMoving();
}

int CUIMenuHome::CurrentPage() const { return SaturateTo<int16_t>(std::abs(getPosition().x) / pageWidth_); }

// The content lies at negative positions. With a page width of 900 and the carousel at -900, the
// page is 1: a swipe to the left aims at page 2, at -1800, and one to the right at page 0. Beyond
// the end pages the target stays on the end page.
void CUIMenuHome::SetTargetPosX() {
    const int page = CurrentPage() - direction_;
    LogInfo("nextPage {} ,dir={}", page, direction_);
    targetX_ = -pageWidth_ * static_cast<float>(std::clamp(page, 0, kLastPage));
}

void CUIMenuHome::StartMoving() {
    if (speed_ > kStandstill) schedule(kMoveKey, [this](float) { UpdateSelfPosX(); });
}

void CUIMenuHome::UpdateSelfPosX() {
    const float x = getPosition().x;
    if (std::abs(x - targetX_) < kStandstill) {
        unschedule(kMoveKey);
        return ReportEndPage();
    }
    // The target bounds the step: at a speed of 20, going left from -1790 to -1800 stops at -1800
    // and not at -1810.
    setPosition({direction_ > 0 ? std::min(x + speed_, targetX_) : std::max(x - speed_, targetX_), getPosition().y});
    UpdateScale();
    engine::runScript(scripts.onMove);
}

void CUIMenuHome::ReportEndPage() {
    if (CurrentPage() != 0 && CurrentPage() != kLastPage) return;
    engine::runScript(direction_ > 0 ? scripts.onBoundLeft : scripts.onBoundRight);
}

void CUIMenuHome::UpdateScale() {
    if (centreX_ == 0) return;
    for (int index = 0; index < GetUIItemNum(); ++index) {
        const CUIInterface* item = GetUIItem(index);
        CUINode* widget = item ? item->GetUINodeByName(kScaledWidget) : nullptr;
        if (!widget) continue;
        const double distance = std::abs((WorldX(*item) - centreX_) / centreX_);
        const auto scale = static_cast<float>(std::abs(1 - kScaleLoss * distance));
        widget->setScale(scale == 0 ? 1 : scale);
        widget->setOpacity(SaturateTo<uint8_t>((1 - kOpacityLoss * distance) * engine::kOpaque));
    }
}

}  // namespace tavimor
