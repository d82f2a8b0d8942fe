/*
 * Shows and hides the windows of the table with the help of two maps of countdowns. UIShow and
 * UIHide settle what a request means beside the shown and waiting windows, then either act at once
 * or leave a tag for update to count down; AddWindow and RemoveWindow make the actual change and
 * bring the touch level up to date. Init fills states_ before any script runs, and no entry is
 * erased afterwards, so references to states stay valid while scripts call back in. The root layer
 * must exist before the first show or hide.
 */
#include "windows/window_manager.h"

#include <algorithm>
#include <limits>

#include "base/check.h"
#include "base/file_names.h"
#include "base/log.h"
#include "core/audio_manager.h"
#include "core/device_config.h"
#include "core/event_system.h"
#include "core/game_tables.h"
#include "core/script_system.h"
#include "core/tables/windows.h"
#include "engine/input/touch_dispatcher.h"
#include "engine/render/sprite_frame_cache.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/scene.h"
#include "net/network_manager.h"
#include "skeleton/skeleton_cache.h"
#include "ui/interface_manager.h"

namespace tavimor {
namespace {

// In seconds: unused resources go this often, but never right after a window has come up.
constexpr float kCollectionInterval = 60;
constexpr float kQuietAfterShow = 3;

void RunModuleFunction(const sUIWindowState& state, const char* suffix) {
    CScriptSystem::SharedManager()->DoWindowFunction(state.window->GetName(), state.scriptName,
                                                     state.scriptName + suffix);
}

void DoOnHideScript(const sUIWindowState& state) { RunModuleFunction(state, "_OnClose()"); }

// In this order, since each holds on to the next.
void RemoveUnusedFromCaches() {
    CSkeletonDataCache::sharedSkeletonDataCache()->ClearUnusedRes();
    engine::SpriteFrameCache::shared().removeUnused();
    engine::TextureCache::shared().removeUnused();
}

}  // namespace

CUIWindowManager* CUIWindowManager::SharedManager() {
    static auto* manager = new CUIWindowManager;
    return manager;
}

void CUIWindowManager::CreateUIRootLayer(engine::Node* scene) {
    // The first call decides the scene. To use another than the running one, call this before
    // Init, whose own call then does nothing.
    if (rootLayer_) return;
    rootLayer_ = engine::makeRef<engine::Layer>();
    if (!scene) scene = engine::Director::shared().getRunningScene();
    if (scene) scene->addChild(rootLayer_);
    const UIWindowRect fit = CGameDeviceConfig::GetUIWindowRect();
    rootLayer_->setScale(fit.scale);
    rootLayer_->setPosition({fit.x, fit.y});
}

void CUIWindowManager::Init(const std::function<void()>& registerScriptFunctions) {
    // Without the window table there is no game to start.
    if (!IsLoaded(Table::Windows)) return;
    CreateUIRootLayer(nullptr);
    // Each row's own, as a later row of the same id takes the state over.
    std::vector<std::pair<std::string, std::string>> modules;  // script, window
    for (const TableRow& row : Rows(Table::Windows)) {
        if (LoadUIWindow(row))
            modules.emplace_back(row.Text(kWindows["script"]), states_.at(row.Int(kWindows["id"])).window->GetName());
    }
    // All windows are loaded and the functions published before the first module runs, so a module
    // can use both in its file and its S_Init, but not count on the modules of later rows.
    registerScriptFunctions();

    CScriptSystem* scripts = CScriptSystem::SharedManager();
    for (const auto& [module, window] : modules) {
        scripts->DoFile(module);
        scripts->DoWindowFunction(window, module, module + "_Init()");
    }
    for (const TableRow& row : Rows(Table::LogicScripts)) scripts->DoFile(row.Text(kLogicScripts["script"]));
}

bool CUIWindowManager::LoadUIWindow(const TableRow& row) {
    const int id = row.Int(kWindows["id"]);
    const auto layout = CGameDeviceConfig::IsRatio16X9() ? kWindows["wideLayout"] : kWindows["layout"];
    CUIInterface* window = CUIInterfaceManager::sharedManager()->LoadUIInterface(row.Text(layout));
    if (!window) {
        LogWarning("Window {} names no layout and is skipped", id);
        return false;
    }
    const sUIWindowState& state = states_[id] = {
        .window = window,
        .zOrder = row.Int(kWindows["zOrder"]),
        .group = row.Int(kWindows["group"]),
        .exclusiveLevel = row.Int(kWindows["exclusiveLevel"]),
        .freeOnShow = row.Int(kWindows["freeOnShow"]) != 0,
        .freeOnHide = row.Int(kWindows["freeOnHide"]) != 0,
        .scriptName = std::string(row.Text(kWindows["script"])),
        .music = std::string(row.Text(kWindows["music"])),
        .baseName = StripFolderAndExtension(row.Text(kWindows["layout"])),
    };
    window->setTag(id);
    window->SetPriority(WrappingSub(0, state.zOrder));
    window->SetExclusiveLevel(state.exclusiveLevel);
    window->SetExitFree(state.freeOnHide);
    return true;
}

sUIWindowState* CUIWindowManager::GetUIWindowState(int tag) {
    const auto found = states_.find(tag);
    return found == states_.end() ? nullptr : &found->second;
}

sUIWindowState* CUIWindowManager::GetUIWindowState(const CUIInterface& window) {
    // The tag of a list item can equal the id of a window.
    sUIWindowState* state = GetUIWindowState(window.getTag());
    return state && state->window.get() == &window ? state : nullptr;
}

CUIInterface* CUIWindowManager::GetUIInterfaceByTag(int tag) {
    const sUIWindowState* state = GetUIWindowState(tag);
    return state ? state->window.get() : nullptr;
}

std::string_view CUIWindowManager::GetUIInterfaceNameByBaseName(std::string_view baseName) const {
    for (const auto& [tag, state] : states_) {
        if (state.baseName == baseName) return state.window->GetName();
    }
    return {};
}

void CUIWindowManager::UIShow(CUIInterface& window) {
    TAVIMOR_CHECK(rootLayer_);
    sUIWindowState* state = GetUIWindowState(window);
    if (!state) return;
    const int tag = window.getTag();
    // Showing a window that is waiting to go calls the hide off: it has stayed shown, so the next
    // test returns and S_OnShow does not run again.
    pendingHides_.erase(tag);
    if (state->shown || pendingShows_.contains(tag)) return;

    // Ungrouped windows displace and wait for one another like a group, but do not close each other.
    const auto isInGroup = [&](const auto& entry) { return states_.at(entry.first).group == state->group; };
    std::erase_if(pendingShows_, isInGroup);
    for (const auto& [otherTag, other] : states_) {
        if (other.shown && other.group == state->group && other.group != sUIWindowState::kNoGroup)
            DoOnHideScript(other);
    }

    // Asked after the close handlers have run, as these may put group members into pendingHides_.
    // With a delay of 0.3, showing B over A lets A's S_OnClose ask for a delayed hide, and B then
    // waits 0.3 seconds as well. With no delay, A goes and B comes at once.
    if (delayTime_ > 0 && std::any_of(pendingHides_.begin(), pendingHides_.end(), isInGroup)) {
        pendingShows_.emplace(tag, delayTime_);
    } else {
        AddWindow(*state);
    }
}

void CUIWindowManager::AddWindow(sUIWindowState& state) {
    // Marked as shown before the script runs, so a UIShow of the same window from within S_OnShow
    // ends early. Without the mark, the sweep below would also free this window's own images.
    if (!std::exchange(state.shown, true)) {
        state.window->InitChildUINode();
        rootLayer_->addChild(state.window.get(), state.zOrder);
        CGameAudioManager::SharedManager()->SetBackgroundMusic(state.music);
        RunModuleFunction(state, "_OnShow()");
    }
    UpdateUIExclusive();
    if (state.freeOnShow) FreeUnusedUIRes();
    sinceLastShow_ = 0;
}

void CUIWindowManager::UIHide(CUIInterface& window, bool delayed) {
    TAVIMOR_CHECK(rootLayer_);
    sUIWindowState* state = GetUIWindowState(window);
    if (!state) return;
    const int tag = window.getTag();
    pendingShows_.erase(tag);
    // A repeated delayed hide keeps the running countdown. An undelayed one goes on and replaces
    // it.
    if (!state->shown || (delayed && pendingHides_.contains(tag))) return;

    if (delayed && delayTime_ > 0) {
        pendingHides_.emplace(tag, delayTime_);
    } else {
        pendingHides_.erase(tag);
        RemoveWindow(*state);
    }
}

void CUIWindowManager::RemoveWindow(sUIWindowState& state) {
    // The mark is cleared first, so that the touch level no longer counts this window and the
    // sweep takes its images as well.
    if (std::exchange(state.shown, false)) rootLayer_->removeChild(state.window.get());
    UpdateUIExclusive();
    if (state.freeOnHide) FreeUnusedUIRes();
    CScriptSystem::SharedManager()->CollectMemory();
}

void CUIWindowManager::AllUIHide(bool hide) {
    if (!rootLayer_) return;
    const auto& children = rootLayer_->getChildren();
    for (size_t position = 0; position < children.size();) {
        const size_t countBefore = children.size();
        auto* window = dynamic_cast<CUIInterface*>(children[position].get());
        if (const sUIWindowState* state = window ? GetUIWindowState(*window) : nullptr) {
            hide ? UIHide(*window, false) : DoOnHideScript(*state);
        }
        // Hiding takes the window out of the list being walked, and a close handler may do so too.
        // From A, B, C, hiding A leaves B at position 0, so the position moves on only when the
        // count is unchanged.
        if (children.size() == countBefore) ++position;
    }
}

void CUIWindowManager::update(float dt) {
    // Shows go first, so a pair due in the same frame changes over without a gap.
    UpdatePending(pendingShows_, dt, &CUIWindowManager::AddWindow);
    UpdatePending(pendingHides_, dt, &CUIWindowManager::RemoveWindow);
    // Repeated in each frame, because the connection state can change without a show or hide.
    UpdateUIExclusive();
    UpdateMemoryLabel(dt);
}

void CUIWindowManager::UpdatePending(Pending& pending, float dt, void (CUIWindowManager::*whenDue)(sUIWindowState&)) {
    for (auto& [tag, secondsLeft] : pending) secondsLeft -= dt;
    // A module may add and drop entries as its window comes up, so the search starts afresh each time.
    const auto isDue = [](const auto& entry) { return entry.second <= 0; };
    const auto firstDue = [&] { return std::find_if(pending.begin(), pending.end(), isDue); };
    // The entry is extracted before the call, so the callback finds its window no longer waiting.
    // Entries it adds have a delay above zero, and so stay for a later frame.
    for (auto due = firstDue(); due != pending.end(); due = firstDue()) {
        (this->*whenDue)(states_.at(pending.extract(due).key()));
    }
}

void CUIWindowManager::UpdateUIExclusive() const {
    // A connect state outranks the levels in the table. Otherwise shown windows of level 1 and 3
    // give 3, a hidden one of level 5 does not count, and the result is never below 0.
    int level = CNetworkManager::SharedManager()->IsConnectState() ? std::numeric_limits<int>::max() : 0;
    for (const auto& [tag, state] : states_) {
        if (state.shown) level = std::max(level, state.exclusiveLevel);
    }
    engine::Director::shared().touches().SetExclusiveLevel(level);
}

void CUIWindowManager::UpdateMemoryLabel(float dt) {
    sinceLastCollection_ += dt;
    sinceLastShow_ += dt;
    // If the 60 seconds are up 2 seconds after a show, the sweep waits until more than 3 have
    // passed.
    if (sinceLastCollection_ < kCollectionInterval || sinceLastShow_ <= kQuietAfterShow) return;
    sinceLastCollection_ = 0;
    FreeUnusedUIRes();
}

void CUIWindowManager::ReleaseAllUIRes() {
    // Each step lets go of what a later one can then drop: the caches remove only what is unused,
    // so they come last.
    AllUIHide(true);
    FreeAllUIWindowRes();
    CUIInterfaceManager::sharedManager()->RemoveUnusedMenuChildNode();
    RemoveUnusedFromCaches();
}

void CUIWindowManager::FreeUnusedUIRes() {
    FreeHidedWindowRes();
    RemoveUnusedFromCaches();
}

void CUIWindowManager::FreeAllUIWindowRes() {
    for (const auto& [tag, state] : states_) state.window->FreeAllUINodeRes();
}

void CUIWindowManager::FreeHidedWindowRes() {
    for (const auto& [tag, state] : states_) {
        if (!state.shown) state.window->FreeAllUINodeRes();
    }
}

void CUIWindowManager::FreeUIWindowRes(std::string_view name) {
    if (CUIInterface* window = CUIInterfaceManager::sharedManager()->GetUIInterface(name)) window->FreeAllUINodeRes();
}

void CUIWindowManager::OnUIWindowEvent(const sCommand& command, int tag) {
    const sUIWindowState* state = SharedManager()->GetUIWindowState(tag);
    if (!state) return;
    // An event named E reaches script S as S_OnEvent with the argument "E", quoted so that it is
    // read as a string.
    CScriptSystem::SharedManager()->DoFunction(state->scriptName + "_OnEvent", '"' + std::string(command.name) + '"');
}

}  // namespace tavimor
