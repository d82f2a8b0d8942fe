#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/scene/layer.h"

namespace tavimor {

class CUIInterface;
class TableRow;
struct sCommand;

// A row of the window table, and whether its window is up.
struct sUIWindowState {
    static constexpr int kNoGroup = -1;

    // Also held by the interface manager, as long as it keeps its windows.
    engine::Ref<CUIInterface> window;
    int zOrder = 0;
    int group = kNoGroup;
    int exclusiveLevel = 0;
    bool freeOnShow = false;
    bool freeOnHide = false;
    std::string scriptName;
    std::string music;
    // The key of the plain layout, even where the wide one is loaded.
    std::string baseName;
    bool shown = false;
};

// Pairs each window of the window table with its Lua module, shows and hides windows, decides which of them may take
// touches, and frees the images that no shown window needs. A window's tag is its id in the table.
//
// The module of script S defines S_Init, S_OnShow, S_OnClose and S_OnEvent(name). S_OnClose is a request to close:
// it runs when another window of the group comes up, and the module then hides its window itself. Hiding a window
// does not run it.
//
// Lives as long as the process; main thread only.
class CUIWindowManager {
public:
    static CUIWindowManager* SharedManager();

    // Once; without a scene it goes into the running one.
    void CreateUIRootLayer(engine::Node* scene);
    // The parent of every shown window, fitted to the screen. Null until it has been created.
    engine::Layer* GetUIRootLayer() const { return rootLayer_; }

    // Loads the layouts, has the script functions published, then runs the window modules and the logic scripts.
    void Init(const std::function<void()>& registerScriptFunctions);
    void update(float dt);

    // Null for an id that has no window.
    CUIInterface* GetUIInterfaceByTag(int tag);
    // The name under which this screen's variant of a plain layout is loaded; empty for an unknown layout.
    std::string_view GetUIInterfaceNameByBaseName(std::string_view baseName) const;

    // A window that is not in the table is ignored. Showing waits while a window of the group is on its way out.
    void UIShow(CUIInterface& window);
    void UIHide(CUIInterface& window, bool delayed);
    // Without `hide`, only asks each shown window to close.
    void AllUIHide(bool hide);
    // In seconds, for the delayed shows and hides that are still to be asked for.
    float GetDelayTime() const { return delayTime_; }
    void SetDelayTime(float seconds) { delayTime_ = seconds; }

    // Hides every window and frees all that can be freed, for a change of the game state.
    void ReleaseAllUIRes();
    void FreeUnusedUIRes();
    // The images come back when the window next enters the stage.
    static void FreeUIWindowRes(std::string_view name);
    void FreeAllUIWindowRes();
    void FreeHidedWindowRes();

    // An event handler that passes the event on to the module of the window with that tag.
    static void OnUIWindowEvent(const sCommand& command, int tag);

private:
    // Seconds left, by tag.
    using Pending = std::map<int, float>;

    bool LoadUIWindow(const TableRow& row);
    sUIWindowState* GetUIWindowState(int tag);
    sUIWindowState* GetUIWindowState(const CUIInterface& window);
    void AddWindow(sUIWindowState& state);
    void RemoveWindow(sUIWindowState& state);
    void UpdatePending(Pending& pending, float dt, void (CUIWindowManager::*whenDue)(sUIWindowState&));
    void UpdateUIExclusive() const;
    void UpdateMemoryLabel(float dt);

    engine::Ref<engine::Layer> rootLayer_;
    std::map<int, sUIWindowState> states_;
    Pending pendingShows_;
    Pending pendingHides_;
    float delayTime_ = 0;
    float sinceLastShow_ = 0;
    float sinceLastCollection_ = 0;
};

}  // namespace tavimor
