/*
 * Gives a widget its layout data, its child widgets, its touch state and its export back into a
 * record. InitData copies the record into the members, and absoluteRect_ is then kept beside the
 * node's own position and size. The setters for visibility, enabling and forbidding, and the way
 * on and off the stage, lead to UpdateTouch, which registers or unregisters only on a real change.
 * onEnter and onExit also enter the widget with the shared manager and take it out again.
 */
#include "ui/widget.h"

#include <algorithm>

#include "base/check.h"
#include "engine/input/touch_dispatcher.h"
#include "engine/scene/director.h"
#include "ui/interface_manager.h"
#include "ui/layout/interface_data.h"
#include "ui/window.h"

namespace tavimor {
namespace {

using engine::kNoTag;
using engine::Point;
using engine::Rect;
using engine::Size;

constexpr int kDrawingNodeZOrder = -1;
constexpr int kDrawingNodeTag = -129;

Point AnchorPointOf(UIAnchorType type) {
    switch (type) {
        case UIAnchorType::RightBottom: return {1, 0};
        case UIAnchorType::Center: return {0.5f, 0.5f};
        default: return {0, 0};
    }
}

}  // namespace

void CUINode::InitData(std::shared_ptr<const CUIBaseData> record) {
    data_ = std::move(record);
    // The base class's setter leaves touch registration alone, as enabled_ is not set yet; onEnter
    // settles it.
    Node::setVisible(data_->visible);
    enabled_ = data_->enable;
    anchorType_ = data_->anchorType;
    dockType_ = data_->dockType;
    name_ = data_->name;
    absoluteRect_ = data_->absoluteRect;
    SetAnchorPointByType(anchorType_);
    setPosition(absoluteRect_.origin);
    setContentSize(absoluteRect_.size);
}

void CUINode::InitNode(bool loadNow) {
    initFinished_ = true;
    if (!loadNow) resFreed_ = true;
    UpdateUISize();
}

void CUINode::SetAbsolutePos(Point position) {
    absoluteRect_.origin = position;
    setPosition(position);
}

void CUINode::SetAbsoluteSize(Size size) {
    absoluteRect_.size = size;
    setContentSize(size);
    UpdateUISize();
}

void CUINode::SetAnchorType(UIAnchorType type, bool withChildren) {
    anchorType_ = type;
    SetAnchorPointByType(type);
    // Changing the anchor in place may shift the position, so the stored origin is read back.
    absoluteRect_.origin = getPosition();
    if (!withChildren) return;
    for (CUINode* child : GetUINodeChildren()) child->SetAnchorType(type, true);
}

void CUINode::SetAnchorPointByType(UIAnchorType type) { setAnchorPointInPlace(AnchorPointOf(type)); }

float CUINode::ConvertToWorldScale() const {
    float scale = 1;
    for (const Node* node = this; node; node = node->getParent()) scale *= node->getScale();
    return scale;
}

// The node gets no entry in childTags_, so the lookups of child widgets pass over it.
void CUINode::SetUINode(Node* node) {
    TAVIMOR_CHECK(node);
    addChild(node, kDrawingNodeZOrder, kDrawingNodeTag);
}

void CUINode::TransformNodeSize(Node* node) const {
    const Size own = node ? node->getContentSize() : Size{};
    // Guards the divisions below and covers a null node, whose size counts as zero.
    if (own.width == 0 || own.height == 0) return;
    // A node of 50 by 20 in a widget of 100 by 60 is scaled by 2 and 3, so its proportions are not
    // kept.
    node->setScaleX(absoluteRect_.size.width / own.width);
    node->setScaleY(absoluteRect_.size.height / own.height);
    node->setAnchorPoint({0, 0});
}

void CUINode::SetUIInterface(CUIInterface* window) {
    // Keeps the widget alive to the end of the call, whatever the previous window lets go of.
    const engine::Ref<CUINode> self = this;
    if (CUIInterface* previous = GetUIInterface()) previous->UnregisterUINode(*this);
    window_ = window;
    if (window) window->RegisterUINode(*this);
}

void CUINode::AddUINodeChild(CUINode& child) {
    addChild(&child);
    // Children are found again by tag, so a child needs its tag before it is added and must keep
    // it, distinct from its siblings', while it is here.
    childTags_.push_back(child.getTag());
}

void CUINode::RemoveUINodeChild(int tag, bool cleanUp) {
    removeChildByTag(tag, cleanUp);
    const auto found = std::find(childTags_.begin(), childTags_.end(), tag);
    if (found != childTags_.end()) childTags_.erase(found);
}

void CUINode::DetachAllUINodeChild() {
    removeAllChildren(false);
    childTags_.clear();
}

CUINode* CUINode::GetUINodeChildByIndex(int index) const {
    const int* tag = ElementAt(childTags_, index);
    return tag ? dynamic_cast<CUINode*>(getChildByTag(*tag)) : nullptr;
}

CUINode* CUINode::GetUINodeChildByTag(int tag) const {
    // A tag that is not listed gives an index one past the last, which has no child.
    const auto found = std::find(childTags_.begin(), childTags_.end(), tag);
    return GetUINodeChildByIndex(static_cast<int>(found - childTags_.begin()));
}

// The copy holds references, so a caller can go through it while children are added or removed.
std::vector<engine::Ref<CUINode>> CUINode::GetUINodeChildren() const {
    std::vector<engine::Ref<CUINode>> children;
    for (int index = 0; index < GetUINodeChildCount(); ++index) {
        if (CUINode* child = GetUINodeChildByIndex(index)) children.emplace_back(child);
    }
    return children;
}

void CUINode::setVisible(bool visible) {
    Node::setVisible(visible);
    UpdateTouch();
}

void CUINode::setColor(engine::Color3 color) {
    Node::setColor(color);
    for (CUINode* child : GetUINodeChildren()) child->setColor(color);
}

void CUINode::setOpacity(uint8_t opacity) {
    Node::setOpacity(opacity);
    for (CUINode* child : GetUINodeChildren()) child->setOpacity(opacity);
}

void CUINode::Enable() {
    enabled_ = true;
    UpdateTouch();
}

void CUINode::Disable() {
    enabled_ = false;
    UpdateTouch();
}

void CUINode::SetForbidTouch(bool forbidden) {
    if (std::exchange(touchForbidden_, forbidden) != forbidden) UpdateTouch();
}

void CUINode::SetPriority(int priority) {
    priority_ = priority;
    UpdatePriority();
}

int CUINode::GetUIExclusiveLevel() const {
    const CUIInterface* window = GetUIInterface();
    return window ? window->GetExclusiveLevel() : 0;
}

void CUINode::UpdateUIExclusiveFlag() {
    if (engine::Layer* layer = touchLayer_.get()) layer->SetExclusiveLevel(GetUIExclusiveLevel());
}

bool CUINode::IsCanTounch() const { return !touchForbidden_ && isVisible() && onStage_ && IsEnable(); }

void CUINode::UpdateTouch() { IsCanTounch() ? RegisterTouch() : UnregisterTouch(); }

// Answers true only when the state changes, which lets TouchWidget add its handler once. The flag
// is set first, as SwitchTouchLayer passes it on to the layer.
bool CUINode::RegisterTouch() {
    if (std::exchange(touchRegistered_, true)) return false;
    SwitchTouchLayer();
    return true;
}

bool CUINode::UnregisterTouch() {
    if (!std::exchange(touchRegistered_, false)) return false;
    SwitchTouchLayer();
    return true;
}

void CUINode::SwitchTouchLayer() {
    if (engine::Layer* layer = touchLayer_.get()) layer->setTouchEnabled(touchRegistered_);
}

// Answers the tag of the innermost widget found at the point. Children are asked from last to
// first, and only if the point lies in this widget's own rectangle. With respondingOnly, a hidden
// or disabled widget shuts out its whole branch, whereas one that does not respond still lets its
// children answer.
int CUINode::RectContainsPoint(Point point, bool respondingOnly) const {
    if (respondingOnly && (!isVisible() || !IsEnable())) return kNoTag;

    // The origin is where the anchor lies in the parent: a centred widget at (100, 50), 40 by 20
    // in size, covers an area that starts at (80, 40).
    const Point anchor = AnchorPointOf(anchorType_);
    const Size size = absoluteRect_.size;
    const Rect area{absoluteRect_.origin - Point{anchor.x * size.width, anchor.y * size.height}, size};
    if (!area.containsPoint(getParent() ? getParent()->convertToNodeSpace(point) : point)) return kNoTag;

    for (int index = GetUINodeChildCount(); index-- > 0;) {
        const CUINode* child = GetUINodeChildByIndex(index);
        const int hit = child ? child->RectContainsPoint(point, respondingOnly) : kNoTag;
        if (hit != kNoTag) return hit;
    }
    return respondingOnly && !IsRespond() ? kNoTag : getTag();
}

bool CUINode::CheckContainsTouchPoint(const engine::Touch& touch) const {
    return Rect{{}, absoluteRect_.size}.containsPoint(convertToNodeSpace(touch.location));
}

void CUINode::CopyNodeData(CUIBaseData& record) const {
    record.name = name_;
    record.anchorType = anchorType_;
    record.dockType = dockType_;
    record.visible = isVisible();
    record.enable = IsEnable();
    record.absoluteRect = absoluteRect_;
    record.childTags.insert(record.childTags.end(), childTags_.begin(), childTags_.end());
}

void CUINode::ExportUINodeData(CUIInterfaceData& data) const {
    const std::shared_ptr<CUIBaseData> record = CreateUIDataByType(GetType());
    TAVIMOR_CHECK(record);
    record->tag = getTag();
    CopyNodeData(*record);
    data.AddUIData(record, parentTag_);
    for (const CUINode* child : GetUINodeChildren()) child->ExportUINodeData(data);
}

void CUINode::onEnter() {
    // Of equal priorities the latest handler is served first, so a widget registers before those drawn over it.
    onStage_ = true;
    UpdateTouch();
    Node::onEnter();
    // The tag is remembered only if the manager took the widget, and as it was then, so onExit
    // gives back that very entry even if the tag has changed since.
    if (CUIInterfaceManager::sharedManager()->RegisterUINode(*this)) stageTag_ = getTag();
}

void CUINode::onExit() {
    Node::onExit();
    // Cleared before UpdateTouch, which reads it through IsCanTounch and so unregisters.
    onStage_ = false;
    UpdateTouch();
    if (const auto tag = std::exchange(stageTag_, {})) CUIInterfaceManager::sharedManager()->UnregisterUINode(*tag);
}

// The base class tells whether anything changed; adding the handler regardless could add it twice.
bool TouchWidget::RegisterTouch() {
    if (!CUINode::RegisterTouch()) return false;
    engine::Director::shared().touches().addTargetedDelegate(this, GetHandlerPriority(), true);
    return true;
}

bool TouchWidget::UnregisterTouch() {
    if (!CUINode::UnregisterTouch()) return false;
    engine::Director::shared().touches().removeDelegate(this);
    return true;
}

}  // namespace tavimor
