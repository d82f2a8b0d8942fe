#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/scene/layer.h"
#include "ui/layout/interface_data.h"
#include "ui/widget.h"

namespace tavimor {

// One window: the tree of widgets built from one layout, which it holds and knows by tag and by name. Lists and
// carousels use windows as their items. Entering the stage loads the widgets' resources. Main thread only.
class CUIInterface : public engine::Layer {
public:
    CUIInterface() { setContentSize({}); }

    const std::string& GetName() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    engine::Size GetPlatformSize() const { return platformSize_; }
    void SetPlatformSize(engine::Size size) { platformSize_ = size; }
    // Where its container has laid an item window out.
    engine::Point GetOriginPos() const { return originPos_; }
    void SetOriginPos(engine::Point position) { originPos_ = position; }
    // That of the first root widget.
    engine::Size getContentSize() const override;

    // These reach the widgets at every depth.
    int GetExclusiveLevel() const { return exclusiveLevel_; }
    void SetExclusiveLevel(int level);
    void SetPriority(int priority);
    void SetForbidTouch(bool forbidden);
    void setColor(engine::Color3 color) override;
    void setOpacity(uint8_t opacity) override;

    // Finding widgets; null or kNoTag when there is none.
    CUINode* GetUINodeByTag(int tag) const;
    int GetNodeTagByName(std::string_view name) const;
    CUINode* GetUINodeByName(std::string_view name) const { return GetUINodeByTag(GetNodeTagByName(name)); }
    int GetUINodeNum() const { return CountOf(widgets_); }
    // The frontmost responding widget at a world point.
    int RectContainsPoint(engine::Point point) const;

    // Building and editing. A widget whose parent tag names no widget becomes a root.
    int AddUINode(CUINode& widget, int parentTag);
    // A name that is used twice is reported, and stays with its first widget.
    void InitNodeNameMap();
    // Without `withChildren`, the widget's children take its place.
    void RemoveUINode(int tag, bool withChildren);
    // False for an unknown widget, and for a parent that lies inside it.
    bool InsertUINode(int tag, int parentTag);
    CUIInterfaceData ExportUIInterfaceData() const;

    // Resources. Leaving the stage frees skeletons and effects, and with exit-free everything.
    bool IsExitFree() const { return exitFree_; }
    void SetExitFree(bool exitFree) { exitFree_ = exitFree; }
    void InitChildUINode();
    void ResetChildUINode();
    void ReCreateUINodeRes();
    void FreeAllUINodeRes();
    void FreeSpecialUINodeRes();

    // The top widget is drawn once more, above all others, until the window next enters or leaves the stage.
    int GetToUINodeTag() const { return topTag_; }
    void SetTopUINode(int tag) { topTag_ = tag; }

    void onEnter() override;
    void onExit() override;
    void visit(engine::Renderer& renderer, const engine::Affine& parentToWorld) override;

private:
    friend void CUINode::SetUIInterface(CUIInterface*);

    void RegisterUINode(CUINode& widget) { widgets_[widget.getTag()] = &widget; }
    void UnregisterUINode(const CUINode& widget) { widgets_.erase(widget.getTag()); }
    void Attach(CUINode& widget, int parentTag);
    void AddRootUINode(CUINode& widget);
    void Detach(CUINode& widget, bool cleanUp);

    // Tags rise in the order in which widgets are built.
    std::map<int, engine::Ref<CUINode>> widgets_;
    std::map<int, CUINode*> roots_;
    std::map<std::string, int, std::less<>> tagsByName_;
    std::string name_;
    engine::Size platformSize_;
    engine::Point originPos_;
    int topTag_ = engine::kNoTag;
    int exclusiveLevel_ = 0;
    bool childrenInited_ = false;
    bool exitFree_ = false;
    bool passingOpacity_ = false;
};

}  // namespace tavimor
