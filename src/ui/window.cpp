/*
 * Keeps a window's widgets in one owning map by tag, over which the setters and resource sweeps
 * run whatever the nesting, while roots_ marks those that hang directly on the layer. A widget
 * gets its window first and its place in the tree second, and a parent has to be registered before
 * its children. The name index is a snapshot, so names resolve only after InitNodeNameMap.
 * Entering initialises widgets once and reloads what was freed.
 */
#include "ui/window.h"

#include <fmt/core.h>

#include <vector>

#include "engine/system/message_box.h"

namespace tavimor {
namespace {

using engine::kNoTag;

// The report of a name used twice is cut to this many bytes, as the layout tools cut it.
constexpr size_t kLongestNameReport = 127;

// The window manager sweeps hidden windows again and again, so the flag keeps a second FreeRes
// from running. ReCreateUINodeRes picks out the widgets to reload by the same flag.
void FreeOnce(CUINode& widget) {
    if (widget.IsResFreed()) return;
    widget.FreeRes();
    widget.SetResFreed(true);
}

}  // namespace

engine::Size CUIInterface::getContentSize() const {
    return roots_.empty() ? engine::Size{} : roots_.begin()->second->getContentSize();
}

void CUIInterface::SetExclusiveLevel(int level) {
    exclusiveLevel_ = level;
    for (const auto& [tag, widget] : widgets_) widget->UpdateUIExclusiveFlag();
}

void CUIInterface::SetPriority(int priority) {
    for (const auto& [tag, widget] : widgets_) widget->SetPriority(priority);
}

void CUIInterface::SetForbidTouch(bool forbidden) {
    for (const auto& [tag, widget] : widgets_) widget->SetForbidTouch(forbidden);
}

void CUIInterface::setColor(engine::Color3 color) {
    Layer::setColor(color);
    for (const auto& [tag, widget] : widgets_) widget->setColor(color);
}

void CUIInterface::setOpacity(uint8_t opacity) {
    // A script can take a list out of its window and make the window an item of it, which leads back here.
    if (std::exchange(passingOpacity_, true)) return;
    Layer::setOpacity(opacity);
    for (const auto& [tag, widget] : widgets_) widget->setOpacity(opacity);
    passingOpacity_ = false;
}

CUINode* CUIInterface::GetUINodeByTag(int tag) const {
    const auto found = widgets_.find(tag);
    return found == widgets_.end() ? nullptr : found->second.get();
}

int CUIInterface::GetNodeTagByName(std::string_view name) const {
    const auto found = tagsByName_.find(name);
    return found == tagsByName_.end() ? kNoTag : found->second;
}

int CUIInterface::RectContainsPoint(engine::Point point) const {
    for (auto child = getChildren().rbegin(); child != getChildren().rend(); ++child) {
        const auto root = roots_.find((*child)->getTag());
        // The layer may hold children that are no widgets, and their tags may equal that of a
        // root, so the pointer has to match too.
        if (root == roots_.end() || root->second != child->get()) continue;
        if (const int hit = root->second->RectContainsPoint(point, true); hit != kNoTag) return hit;
    }
    return kNoTag;
}

int CUIInterface::AddUINode(CUINode& widget, int parentTag) {
    widget.SetUIInterface(this);
    widget.setAnchorPoint({0, 0});
    Attach(widget, parentTag);
    return widget.getTag();
}

void CUIInterface::Attach(CUINode& widget, int parentTag) {
    widget.SetParentUITag(parentTag);
    // An unknown parent tag is stored all the same, though the widget becomes a root; Detach
    // therefore asks roots_ before it uses the stored tag.
    if (CUINode* parent = GetUINodeByTag(parentTag)) {
        parent->AddUINodeChild(widget);
    } else {
        AddRootUINode(widget);
    }
}

void CUIInterface::AddRootUINode(CUINode& widget) {
    roots_[widget.getTag()] = &widget;
    addChild(&widget);
}

void CUIInterface::Detach(CUINode& widget, bool cleanUp) {
    if (roots_.erase(widget.getTag())) {
        removeChild(&widget, cleanUp);
    } else if (CUINode* parent = GetUINodeByTag(widget.GetParentUITag())) {
        parent->RemoveUINodeChild(widget.getTag(), cleanUp);
    }
}

void CUIInterface::InitNodeNameMap() {
    tagsByName_.clear();
    for (const auto& [tag, widget] : widgets_) {
        // emplace leaves an existing entry alone, so the widget with the lowest tag keeps the
        // name. Three widgets of one name bring up two reports.
        if (tagsByName_.emplace(widget->GetName(), tag).second) continue;
        const std::string report = fmt::format("UI Name = {}, Node Name ={}, already exists", name_, widget->GetName());
        engine::showMessageBox(report.substr(0, kLongestNameReport), "Lua Error");
    }
}

void CUIInterface::RemoveUINode(int tag, bool withChildren) {
    const engine::Ref<CUINode> widget = GetUINodeByTag(tag);
    if (!widget) return;
    // A copy, because removing or detaching the children changes the widget's own list during the
    // loops.
    const std::vector<engine::Ref<CUINode>> children = widget->GetUINodeChildren();
    if (withChildren) {
        for (const CUINode* child : children) RemoveUINode(child->getTag(), true);
    } else {
        // The children move up to where the widget was, and keep their actions.
        const int heirsParent = roots_.contains(tag) ? kNoTag : widget->GetParentUITag();
        widget->DetachAllUINodeChild();
        for (const CUINode* child : children) InsertUINode(child->getTag(), heirsParent);
    }
    Detach(*widget, true);
    // Comes last: the children's own removal looks this widget up by tag in order to leave it.
    widget->SetUIInterface(nullptr);
}

bool CUIInterface::InsertUINode(int tag, int parentTag) {
    CUINode* widget = GetUINodeByTag(tag);
    const CUINode* parent = GetUINodeByTag(parentTag);
    // Hanging a widget below itself would cut the branch off from the window in a loop. An unknown
    // parent tag passes, and makes the widget a root.
    if (!widget || (parent && parent->isInside(widget))) return false;
    Detach(*widget, false);
    Attach(*widget, parentTag);
    return true;
}

CUIInterfaceData CUIInterface::ExportUIInterfaceData() const {
    CUIInterfaceData data;
    data.platformSize = platformSize_;
    for (const auto& [tag, root] : roots_) root->ExportUINodeData(data);
    return data;
}

void CUIInterface::InitChildUINode() {
    // The flag holds for the window, not the widget: a widget added after the first call is not
    // reached by a later one.
    if (std::exchange(childrenInited_, true)) return;
    for (const auto& [tag, widget] : widgets_) {
        if (!widget->IsInitFinish()) widget->InitNode(true);
    }
}

void CUIInterface::ResetChildUINode() {
    for (const auto& [tag, widget] : widgets_) widget->ResetNode();
}

void CUIInterface::ReCreateUINodeRes() {
    for (const auto& [tag, widget] : widgets_) {
        if (!widget->IsResFreed()) continue;
        widget->ReCreateRes();
        widget->SetResFreed(false);
    }
}

void CUIInterface::FreeAllUINodeRes() {
    for (const auto& [tag, widget] : widgets_) FreeOnce(*widget);
}

void CUIInterface::FreeSpecialUINodeRes() {
    for (const auto& [tag, widget] : widgets_) {
        if (widget->GetType() == UINodeType::Skeleton || widget->GetType() == UINodeType::Effect) FreeOnce(*widget);
    }
}

void CUIInterface::onEnter() {
    topTag_ = kNoTag;
    Layer::onEnter();
    // Initialising goes first, since a sweep can mark widgets as freed before the window has ever
    // been shown; those are then loaded again and their mark cleared.
    InitChildUINode();
    ReCreateUINodeRes();
}

void CUIInterface::onExit() {
    topTag_ = kNoTag;
    Layer::onExit();
    exitFree_ ? FreeAllUINodeRes() : FreeSpecialUINodeRes();
}

void CUIInterface::visit(engine::Renderer& renderer, const engine::Affine& parentToWorld) {
    Layer::visit(renderer, parentToWorld);
    CUINode* top = GetUINodeByTag(topTag_);
    if (!top || !isVisible() || !top->isInside(this)) return;
    // visit wants the transform of the widget's parent, so the steps from that parent up to the
    // window's own parent are added to parentToWorld.
    top->visit(renderer, parentToWorld * top->getParent()->nodeToAncestorTransform(getParent()));
}

}  // namespace tavimor
