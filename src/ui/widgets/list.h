#pragma once

#include "ui/widget.h"
#include "ui/widgets/scroll_menu.h"
#include "ui/widgets/side_bar.h"

namespace tavimor {

// A scrolling list of item windows with a side bar. Its events are "OnLeft", "OnRight" and "OnMoveEnd". It drops its
// items when it leaves the stage, so a screen fills it whenever it is shown.
class CUIList : public CUINode {
public:
    UINodeType GetType() const override { return UINodeType::List; }

    // Scrolling, gestures and the order of the items are the menu's.
    CUIMenu& GetMenu() const { return *menu_; }

    // These take effect with the next UpdateUISize.
    float GetItemDist() const { return layout_.itemDist; }
    void SetItemDist(float distance) { layout_.itemDist = distance; }
    float GetMatrixItemDist() const { return layout_.matrixItemDist; }
    void SetMatrixItemDist(float distance) { layout_.matrixItemDist = distance; }
    EnumUIListType GetListType() const { return layout_.listType; }
    void SetListType(EnumUIListType type) { layout_.listType = type; }
    MenuItemDockType GetDockType() const { return layout_.dockType; }
    void SetDockType(MenuItemDockType type) { layout_.dockType = type; }
    void SetSideBarWidth(float width) { sideBar_->SetWidth(width); }

    void SetSideBarFile(std::string_view file, bool loadNow) { sideBar_->setBarTexture(file, loadNow); }
    void SetSideBarBaseFile(std::string_view file, bool loadNow) { sideBar_->setBaseTexture(file, loadNow); }

    // The names are "Distance" and "Speed"; any other reads as 0.
    float GetTurnPageThreshold(std::string_view name) const;
    void SetTurnPageThreshold(std::string_view name, float value);
    // Whether items are clipped to the list's rectangle.
    void SetViewCut(bool cut) { viewCut_ = cut; }

    void AddListItem(CUIInterface& item) { menu_->AddUIItem(item, CUIMenu::kAppend); }
    void AddListItemWithUIFile(std::string_view file) { AddListItemWithUIFileAtIndex(file, CUIMenu::kAppend); }
    // An index below -1 adds nothing.
    void AddListItemWithUIFileAtIndex(std::string_view file, int index);
    int GetItemNum() const { return menu_->GetUIItemNum(); }
    CUIInterface* GetItem(int index) const { return menu_->GetUIItem(index); }
    void RemoveItem(int index) { menu_->RemoveItemByIndex(index); }
    void RemoveAllItem();

    void CreateNode() override;
    void InitNode(bool loadNow) override;
    void UpdateUISize() override;
    void FreeRes() override { sideBar_->FreeRes(); }
    void ReCreateRes() override { sideBar_->ReCreateRes(); }
    void CopyNodeData(CUIBaseData& record) const override;
    bool IsRespond() const override { return IsEnable(); }
    void SetScriptFunction(std::string_view event, std::string_view text) override;
    void UpdateSideBar(float position, float length) override { sideBar_->updateBar(position, length); }
    void setOpacity(uint8_t opacity) override;
    void onExit() override;
    void visit(engine::Renderer& renderer, const engine::Affine& parentToWorld) override;

private:
    float* FindTurnPageThreshold(std::string_view name) const;

    engine::Ref<CUIMenu> menu_ = engine::makeRef<CUIMenu>();
    engine::Ref<CCSideBar> sideBar_ = engine::makeRef<CCSideBar>(CCSideBar::Placement::Inside);
    CUIMenu::Layout layout_;
    bool viewCut_ = false;
};

}  // namespace tavimor
