/*
 * Lays out, aligns and scrolls a pad's lines. The lines hang below y = 0 of the holder node, so
 * moving the holder alone scrolls the text. stack places a line and keeps totalHeight_ in step;
 * returnToRest and scrollTo place the holder and report to the parent. A drag moves the text
 * directly and leaves a speed behind, with which updateSelfPos lets it coast after the touch ends.
 */
#include "ui/rich_text/note_layer.h"

#include <algorithm>
#include <cmath>

#include "engine/input/touch_dispatcher.h"
#include "engine/scene/director.h"
#include "engine/text/label.h"
#include "ui/rich_text/multi_string_parser.h"
#include "ui/widget.h"
#include "ui/widgets/scrolling.h"

namespace tavimor {
namespace {

constexpr int kTouchPriority = -1;
constexpr std::string_view kInertia = "updateSelfPos";

}  // namespace

CCNoteLayer::CCNoteLayer(engine::Size size) {
    setContentSize(size);
    addChild(noteList_);
}

void CCNoteLayer::addNewNote(std::string_view text) {
    CCMultiStringParser parser;
    parser.parseString(text, style.fontName, style.fontSize, getContentSize().width, style.textColor);
    const int linesBefore = getNoteCount();
    while (parser.cutMultiString()) {
        const auto line = engine::makeRef<engine::Label>();
        line->initWithMultiData(parser.getTextData(), parser.getTextSize());
        line->setAnchorPoint({0, 0});
        // Stacked before it is added, so that an empty list marks the first line, which gets no
        // gap above it.
        stack(*line, getNoteCount() == 0);
        noteList_->addChild(line);
    }
    // Text that yields no line leaves the scroll position alone.
    if (getNoteCount() > linesBefore) returnToRest();
}

void CCNoteLayer::clearAllNotes() {
    noteList_->removeAllChildren();
    totalHeight_ = 0;
    returnToRest();
}

int CCNoteLayer::getNoteCount() const { return CountOf(noteList_->getChildren()); }

float CCNoteLayer::getLineHeight() const {
    return getNoteCount() > 0 ? totalHeight_ / static_cast<float>(getNoteCount()) : 0;
}

// The lines are finished images: a new width moves them but does not break them anew.
void CCNoteLayer::setSelfSize(engine::Size size) {
    PadLayer::setSelfSize(size);
    updateAllItemPos();
}

void CCNoteLayer::setNoteOffset(float offset) {
    PadLayer::setNoteOffset(offset);
    updateAllItemPos();
}

void CCNoteLayer::setTextAlignment(TextAlignment alignment) {
    textAlignment_ = alignment;
    updateAllItemPos();
}

void CCNoteLayer::setPushAlignment(PushAlignment alignment) {
    pushAlignment_ = alignment;
    updateAllItemPos();
}

// In a layer 100 high, text 60 high has its top at 60 for Up, so that it ends at the bottom edge,
// at 80 for Center and at 100 otherwise.
float CCNoteLayer::getPushAlignmentY() const {
    if (pushAlignment_ == PushAlignment::Up) return totalHeight_;
    const float height = getContentSize().height;
    return pushAlignment_ == PushAlignment::Center ? (height + totalHeight_) / 2 : height;
}

// Text that fits cannot be moved from its rest.
float CCNoteLayer::getCeilY() const {
    return totalHeight_ > getContentSize().height ? totalHeight_ : getPushAlignmentY();
}

// Text 160 high in a layer 100 high moves between 100, with its first line at the top edge, and
// 160, with its last line at the bottom edge.
float CCNoteLayer::getBottomY() const {
    return totalHeight_ > getContentSize().height ? getContentSize().height : getPushAlignmentY();
}

float CCNoteLayer::getTextAlignmentX(const engine::Node& line) const {
    if (textAlignment_ == TextAlignment::Left) return 0;
    const float spare = getContentSize().width - line.getContentSize().width;
    return textAlignment_ == TextAlignment::Center ? spare / 2 : spare;
}

void CCNoteLayer::stack(engine::Node& line, bool first) {
    totalHeight_ += (first ? 0 : getNoteOffset()) + line.getContentSize().height;
    line.setPosition({getTextAlignmentX(line), -totalHeight_});
}

void CCNoteLayer::updateAllItemPos() {
    const auto& lines = noteList_->getChildren();
    if (lines.empty()) return;
    totalHeight_ = 0;
    for (const auto& line : lines) stack(*line, line == lines.front());
    returnToRest();
}

void CCNoteLayer::returnToRest() {
    const float height = getContentSize().height;
    noteList_->setPosition({0, getPushAlignmentY()});
    setViewCut(totalHeight_ > height);
    tellParent(pushAlignment_ == PushAlignment::Up ? std::max(totalHeight_, height) - height : 0);
}

void CCNoteLayer::scrollTo(float y) {
    const float height = getContentSize().height;
    noteList_->setPosition({0, std::max(std::min(y, getCeilY()), getBottomY())});
    tellParent(std::max(getListY(), height) - height);
}

void CCNoteLayer::tellParent(float position) const {
    if (auto* widget = dynamic_cast<CUINode*>(getParent())) widget->UpdateSideBar(position, totalHeight_);
}

void CCNoteLayer::setCanTouched(bool canTouch) {
    canTouch_ = canTouch;
    if (!canTouch) unregisterWithTouchDispatcher();
}

void CCNoteLayer::registerWithTouchDispatcher() {
    if (canTouch_) engine::Director::shared().touches().addTargetedDelegate(this, kTouchPriority, true);
}

bool CCNoteLayer::onTouchBegan(const engine::Touch& touch) {
    if (!nodeToWorldTransform().apply(engine::Rect{{}, getContentSize()}).containsPoint(touch.location)) return false;
    // A touch on the pad halts text that is still coasting.
    inertiaSpeed_ = 0;
    unschedule(kInertia);
    return true;
}

void CCNoteLayer::onTouchMoved(const engine::Touch& touch) {
    const float step = touch.delta().y;
    if (std::abs(step) > kStandstill) {
        inertiaDirection_ = std::copysign(1.0f, step);
        // The cap holds for coasting only; the drag itself follows the full step.
        inertiaSpeed_ = std::min(std::abs(step), s_fListMoveMaxSpeed);
    }
    scrollTo(getListY() + step);
}

void CCNoteLayer::onTouchEnded(const engine::Touch&) {
    if (inertiaSpeed_ > kStandstill) schedule(kInertia, [this](float dt) { updateSelfPos(dt); });
}

void CCNoteLayer::updateSelfPos(float dt) {
    if (inertiaSpeed_ <= 0) return unschedule(kInertia);
    const float y = getListY() + inertiaSpeed_ * inertiaDirection_;
    // Text that fits has both ends at one height, so coasting stops in its first frame. scrollTo
    // brings a y beyond either end back to it.
    if (y >= getCeilY() || y <= getBottomY()) unschedule(kInertia);
    scrollTo(y);
    inertiaSpeed_ -= s_fListMoveDecelerate * dt;
}

}  // namespace tavimor
