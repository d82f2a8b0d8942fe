#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "ui/window.h"

namespace tavimor {

// Builds windows from layout files and keeps them: one window per layout key, which the game never lets go, and pools
// of item windows that are handed out again. Also knows the widgets that are on the stage. Lives as long as the
// process; main thread only.
class CUIInterfaceManager {
public:
    static CUIInterfaceManager* sharedManager();

    // A file that cannot be read gives an empty window; only a name without a key gives null.
    CUIInterface* LoadUIInterface(std::string_view file);
    // Null for a key that was never loaded.
    CUIInterface* GetUIInterface(std::string_view key) const;
    // The window of that key, or else a new one without name or widgets.
    CUIInterface& CreateUIInterface(const std::string& key);
    // Forgets every window, so that each layout is built anew when next loaded. Those shown or held elsewhere live on.
    void RemoveAllUI() { windows_.clear(); }
    // Names the window and builds its widgets. The layout need not come from a file.
    void InitUIInterfaceWithData(CUIInterface& window, const CUIInterfaceData& data);

    // An item window for a list or carousel: a free one of the layout's pool, reset, or else a new one.
    engine::Ref<CUIInterface> CreateMenuChildNode(std::string_view file);
    // Drops the pooled windows that no list or carousel holds.
    void RemoveUnusedMenuChildNode();
    // Empties every pool; the windows that lists and carousels hold stay theirs.
    void RemoveAllMenuChildNode();

    // The widgets on the stage, of whatever window. Registering fails when the tag is taken.
    bool RegisterUINode(CUINode& widget);
    void UnregisterUINode(int tag) { stageWidgets_.erase(tag); }
    CUINode* GetRegisterUINodeByTag(int tag) const;
    // Whether any widget has ever entered the stage. Until then scripts load no resources.
    bool IsUIInterfaceInited() const { return inited_; }
    void UIInterfaceInited() { inited_ = true; }

private:
    using Pool = std::vector<engine::Ref<CUIInterface>>;

    void InitUINodeWithData(CUIInterface& window, const CUIInterfaceData& data, int recordTag, int parentTag);
    void AddMenuChildNode(CUIInterface& window);
    CUIInterface* GetFreeMenuChildNode(const std::string& name);

    std::map<std::string, engine::Ref<CUIInterface>, std::less<>> windows_;
    std::map<int, engine::Ref<CUINode>> stageWidgets_;
    std::map<std::string, Pool> pools_;
    size_t pooledCount_ = 0;
    int lastWidgetTag_ = 0;
    bool inited_ = false;
};

}  // namespace tavimor
