/*
 * Joins a scrolling menu and a side bar into one list widget. Settings gather in layout_, from the
 * record or the setters, and UpdateUISize hands them to the menu and places the items again. While
 * placing them, the menu may report its position and length back through UpdateSideBar, which
 * passes them to the bar.
 */
#include "ui/widgets/list.h"

#include "engine/render/renderer.h"
#include "ui/interface_manager.h"

namespace tavimor {
namespace {

// Whatever the window's priority: screens rely on buttons being served before the lists under them.
constexpr int kListTouchPriority = 0;

}  // namespace

// Points into the menu's gestures, so the getter and the setter share one lookup. Null for an
// unknown name, which makes setting it do nothing.
float* CUIList::FindTurnPageThreshold(std::string_view name) const {
    if (name == "Distance") return &menu_->gestures.turnPageThresholdDistance;
    if (name == "Speed") return &menu_->gestures.turnPageThresholdSpeed;
    return nullptr;
}

float CUIList::GetTurnPageThreshold(std::string_view name) const {
    const float* threshold = FindTurnPageThreshold(name);
    return threshold ? *threshold : 0;
}

void CUIList::SetTurnPageThreshold(std::string_view name, float value) {
    if (float* threshold = FindTurnPageThreshold(name)) *threshold = value;
}

void CUIList::AddListItemWithUIFileAtIndex(std::string_view file, int index) {
    // Tested before the window is created: -1 appends, -2 is dropped. An index past the end
    // appends too.
    if (index < CUIMenu::kAppend) return;
    if (const auto item = CUIInterfaceManager::sharedManager()->CreateMenuChildNode(file))
        menu_->AddUIItem(*item, index);
}

void CUIList::RemoveAllItem() {
    // Goes through the listed items, so it has to run before they are removed.
    menu_->FreeRes();
    menu_->RemoveAllItem();
}

void CUIList::CreateNode() {
    menu_->setHandlerPriority(kListTouchPriority);
    SetUINode(menu_);
    SetTouchLayer(menu_);
    SetUINode(sideBar_);
}

void CUIList::InitNode(bool loadNow) {
    if (const auto* record = GetData<CUIData_List>()) {
        // In the member order of CUIMenu::Layout. Without a list record the former values stay.
        layout_ = {record->listType, record->itemDockType, record->itemDist, record->matrixItemDist};
        SetSideBarFile(record->sideBar.barFile, loadNow);
        SetSideBarBaseFile(record->sideBar.baseFile, loadNow);
        SetSideBarWidth(record->sideBar.width);
    }
    CUINode::InitNode(loadNow);
}

void CUIList::UpdateUISize() {
    sideBar_->setAllSize(getContentSize());
    // Layout and size must be in place before UpdateAllItemPos, which reads both.
    menu_->layout = layout_;
    menu_->SetMenuSize(getContentSize());
    menu_->UpdateAllItemPos();
}

void CUIList::CopyNodeData(CUIBaseData& record) const {
    CUINode::CopyNodeData(record);
    if (auto* own = dynamic_cast<CUIData_List*>(&record)) {
        // Taken from layout_, not from the menu, so changes that still wait for UpdateUISize are
        // saved as well.
        own->listType = layout_.listType;
        own->itemDockType = layout_.dockType;
        own->itemDist = layout_.itemDist;
        own->matrixItemDist = layout_.matrixItemDist;
        own->sideBar = sideBar_->GetData();
    }
}

void CUIList::SetScriptFunction(std::string_view event, std::string_view text) {
    // A new text replaces the former one; other event names are ignored.
    if (event == "OnLeft") menu_->scripts.onLeft = text;
    if (event == "OnRight") menu_->scripts.onRight = text;
    if (event == "OnMoveEnd") menu_->scripts.onMoveEnd = text;
}

void CUIList::setOpacity(uint8_t opacity) {
    menu_->setOpacity(opacity);
    CUINode::setOpacity(opacity);
}

void CUIList::onExit() {
    RemoveAllItem();
    CUINode::onExit();
}

void CUIList::visit(engine::Renderer& renderer, const engine::Affine& parentToWorld) {
    if (!isVisible()) return;
    const engine::Affine toWorld = parentToWorld * nodeToParentTransform();
    // Declared outside the condition, so that the clipping lasts until drawTree is done.
    std::optional<engine::ClipScope> clip;
    if (viewCut_) clip.emplace(renderer, toWorld.apply(engine::Rect{{}, getContentSize()}));
    drawTree(renderer, toWorld);
}

}  // namespace tavimor
