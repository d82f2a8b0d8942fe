#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/layer.h"
#include "ui/layout/records.h"

namespace tavimor {

class CUIInterface;
class CUIInterfaceData;

// The base of every widget. A widget belongs to one window, which holds it, and its tag names it among the widgets
// of all windows. Main thread only.
//
// The interface manager calls InitData and CreateNode as it builds the window. InitNode follows when the window first
// enters the stage or a script first uses the widget; from then on FreeRes and ReCreateRes take turns.
//
// A callback text may destroy the widget that runs it: whoever goes on after one holds a Ref.
class CUINode : public engine::Node {
public:
    virtual UINodeType GetType() const { return UINodeType::None; }
    std::string_view GetTypeName() const { return data_ ? data_->GetTypeName() : ""; }
    const std::string& GetName() const { return name_; }

    // Building.
    virtual void InitData(std::shared_ptr<const CUIBaseData> record);
    virtual void CreateNode() {}
    // Applies the layout record; overrides call the base last. Without `loadNow` only the names of resources are
    // kept, and they load when the window enters the stage.
    virtual void InitNode(bool loadNow);
    // For a pooled item window that is handed out again.
    virtual void ResetNode() { InitNode(true); }
    bool IsInitFinish() const { return initFinished_; }

    // Resources.
    virtual void FreeRes() {}
    virtual void ReCreateRes() {}
    bool IsResFreed() const { return resFreed_; }
    void SetResFreed(bool freed) { resFreed_ = freed; }

    // Placement. The absolute rectangle is the layout's place in the parent; actions and drags move only the node.
    const engine::Rect& GetAbsoluteRect() const { return absoluteRect_; }
    void SetAbsolutePos(engine::Point position);
    void SetAbsoluteSize(engine::Size size);
    engine::Size getContentSize() const override { return absoluteRect_.size; }
    virtual void UpdateUISize() {}
    UIAnchorType GetAnchorType() const { return anchorType_; }
    // The widget stays where it is drawn.
    void SetAnchorType(UIAnchorType type, bool withChildren);
    // Only stored: docking moves nothing.
    UIDockType GetDockType() const { return dockType_; }
    void SetDockType(UIDockType type) { dockType_ = type; }
    float ConvertToWorldScale() const;

    // The widget tree.
    CUIInterface* GetUIInterface() const { return window_.get(); }
    void SetUIInterface(CUIInterface* window);
    int GetParentUITag() const { return parentTag_; }
    void SetParentUITag(int tag) { parentTag_ = tag; }
    void AddUINodeChild(CUINode& child);
    void RemoveUINodeChild(int tag, bool cleanUp = true);
    // Takes every node off the widget, the drawing node too, without ending their actions: for moving them elsewhere.
    void DetachAllUINodeChild();
    int GetUINodeChildCount() const { return CountOf(childTags_); }
    CUINode* GetUINodeChildByIndex(int index) const;
    CUINode* GetUINodeChildByTag(int tag) const;
    std::vector<engine::Ref<CUINode>> GetUINodeChildren() const;

    // Appearance; colour and opacity pass on to the child widgets.
    void setVisible(bool visible) override;
    void setColor(engine::Color3 color) override;
    void setOpacity(uint8_t opacity) override;

    // Taking touches.
    virtual bool IsEnable() const { return enabled_; }
    virtual void Enable();
    virtual void Disable();
    void SetEnable(bool enabled) { enabled ? Enable() : Disable(); }
    bool IsForbidTouch() const { return touchForbidden_; }
    void SetForbidTouch(bool forbidden);
    int GetPriority() const { return priority_; }
    void SetPriority(int priority);
    int GetUIExclusiveLevel() const;
    virtual void UpdateUIExclusiveFlag();
    virtual bool IsCanTounch() const;
    void UpdateTouch();
    // Both tell whether anything changed.
    virtual bool RegisterTouch();
    virtual bool UnregisterTouch();

    // Hit tests, in world coordinates. The first gives the tag of the deepest and latest widget hit, or kNoTag.
    virtual int RectContainsPoint(engine::Point point, bool respondingOnly) const;
    bool CheckContainsTouchPoint(const engine::Touch& touch) const;
    virtual bool IsRespond() const { return false; }

    // What lists and carousels tell the widget under the finger.
    virtual void OnSelected() {}
    virtual void OnUnselected() {}
    virtual void OnActivate() {}
    virtual void SetFocus() {}
    virtual void LastFocus() {}

    // Keeps the Lua text for an event of this kind of widget, and ignores any other event.
    virtual void SetScriptFunction(std::string_view /*event*/, std::string_view /*text*/) {}
    // Scrolling content tells its widget how far it has moved and how long it is.
    virtual void UpdateSideBar(float /*position*/, float /*length*/) {}

    // Saving a layout. Overrides call the base and add their own properties to a record of their kind.
    virtual void CopyNodeData(CUIBaseData& record) const;
    void ExportUINodeData(CUIInterfaceData& data) const;

    void onEnter() override;
    void onExit() override;

protected:
    // The layout record, when there is one of that kind.
    template <class Record>
    const Record* GetData() const {
        return dynamic_cast<const Record*>(data_.get());
    }

    // Attaches an engine node that draws the widget, behind the child widgets.
    void SetUINode(engine::Node* node);
    // Names the drawing node that takes the widget's touches. It then follows the widget's touch registration and
    // its window's exclusive level.
    void SetTouchLayer(engine::Layer* layer) { touchLayer_ = layer; }
    // Stretches the node over the widget, unless it has no area.
    void TransformNodeSize(engine::Node* node) const;
    virtual void UpdatePriority() {}

private:
    static constexpr int kDefaultPriority = -128;

    void SetAnchorPointByType(UIAnchorType type);
    void SwitchTouchLayer();

    std::shared_ptr<const CUIBaseData> data_;
    engine::WeakRef<CUIInterface> window_;
    engine::WeakRef<engine::Layer> touchLayer_;
    std::string name_;
    int parentTag_ = engine::kNoTag;
    std::vector<int> childTags_;
    // Under which the interface manager knows the widget on the stage; scripts can change a tag meanwhile.
    std::optional<int> stageTag_;

    engine::Rect absoluteRect_;
    UIAnchorType anchorType_ = UIAnchorType::LeftBottom;
    UIDockType dockType_ = UIDockType::LeftTop;

    int priority_ = kDefaultPriority;
    bool enabled_ = true;
    bool onStage_ = false;
    bool touchForbidden_ = false;
    bool touchRegistered_ = false;
    bool initFinished_ = false;
    bool resFreed_ = false;
};

// A widget that takes touches itself: it swallows them, at the priority it has when it registers.
class TouchWidget : public CUINode, public engine::TouchDelegate {
public:
    void UpdateUIExclusiveFlag() override { SetExclusiveLevel(GetUIExclusiveLevel()); }
    bool RegisterTouch() override;
    bool UnregisterTouch() override;

private:
    virtual int GetHandlerPriority() const { return GetPriority(); }
};

}  // namespace tavimor
