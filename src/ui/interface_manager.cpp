/*
 * Builds windows from layout data and keeps three stores: named windows, pools of reusable menu
 * windows and widgets registered by tag. A named window is looked up by key before it is built. A
 * menu window is taken from its layout's pool when nobody else holds one, and is otherwise built
 * and offered to the pool. Both kinds are filled by the same walk over the layout's records,
 * parents before children.
 */
#include "ui/interface_manager.h"

#include <algorithm>

#include "base/file_names.h"
#include "ui/layout/data_cache.h"
#include "ui/widgets/factory.h"

namespace tavimor {
namespace {

constexpr size_t kMaxPooledPerLayout = 15;
constexpr size_t kMaxPooled = 50;

// The pool's own reference counts as one, so any other holder makes this false and keeps the
// window from being handed out twice.
bool IsHeldOnlyByPool(const engine::Ref<CUIInterface>& window) { return window->referenceCount() == 1; }

}  // namespace

CUIInterfaceManager* CUIInterfaceManager::sharedManager() {
    static auto* manager = new CUIInterfaceManager;
    return manager;
}

CUIInterface* CUIInterfaceManager::LoadUIInterface(std::string_view file) {
    if (CUIInterface* loaded = GetUIInterface(StripFolderAndExtension(file))) return loaded;
    const CUIInterfaceData* data = CUIDataCache::sharedDataCache()->ReadUIInterfaceData(file);
    if (!data) return nullptr;
    CUIInterface& window = CreateUIInterface(data->name);
    window.SetPlatformSize(data->platformSize);
    InitUIInterfaceWithData(window, *data);
    return &window;
}

CUIInterface* CUIInterfaceManager::GetUIInterface(std::string_view key) const {
    const auto found = windows_.find(key);
    return found == windows_.end() ? nullptr : found->second.get();
}

CUIInterface& CUIInterfaceManager::CreateUIInterface(const std::string& key) {
    engine::Ref<CUIInterface>& window = windows_[key];
    if (!window) window = engine::makeRef<CUIInterface>();
    return *window;
}

void CUIInterfaceManager::InitUIInterfaceWithData(CUIInterface& window, const CUIInterfaceData& data) {
    window.SetName(data.name);
    for (const int tag : data.topLevelTags) InitUINodeWithData(window, data, tag, engine::kNoTag);
    window.InitNodeNameMap();
}

void CUIInterfaceManager::InitUINodeWithData(CUIInterface& window, const CUIInterfaceData& data, int recordTag,
                                             int parentTag) {
    const std::shared_ptr<const CUIBaseData> record = data.GetUIDataByTag(recordTag);
    const engine::Ref<CUINode> widget = record ? CreateUINodeWithUIData(record->GetType()) : nullptr;
    // Without a record or a widget the whole branch below is left out.
    if (!widget) return;
    // The tag in the layout is replaced by a fresh one, so two windows from one layout do not
    // clash. If record 3 becomes widget 41, its children are added under 41.
    widget->setTag(++lastWidgetTag_);
    window.AddUINode(*widget, parentTag);
    widget->InitData(record);
    widget->CreateNode();
    for (const int tag : record->childTags) InitUINodeWithData(window, data, tag, widget->getTag());
}

engine::Ref<CUIInterface> CUIInterfaceManager::CreateMenuChildNode(std::string_view file) {
    const CUIInterfaceData* data = CUIDataCache::sharedDataCache()->ReadUIInterfaceData(file);
    if (!data) return nullptr;
    if (CUIInterface* reused = GetFreeMenuChildNode(data->name)) {
        reused->ResetChildUINode();
        return reused;
    }
    auto window = engine::makeRef<CUIInterface>();
    InitUIInterfaceWithData(*window, *data);
    // Comes after the fill, because the pool is chosen by the name that is set there.
    AddMenuChildNode(*window);
    return window;
}

void CUIInterfaceManager::AddMenuChildNode(CUIInterface& window) {
    Pool& pool = pools_[window.GetName()];
    // A window that finds no room still goes to the caller of CreateMenuChildNode, but it ends
    // with its last holder and is not reused.
    if (pool.size() >= kMaxPooledPerLayout || pooledCount_ >= kMaxPooled) return;
    pool.emplace_back(&window);
    ++pooledCount_;
}

CUIInterface* CUIInterfaceManager::GetFreeMenuChildNode(const std::string& name) {
    const Pool& pool = pools_[name];
    const auto found = std::find_if(pool.begin(), pool.end(), IsHeldOnlyByPool);
    return found == pool.end() ? nullptr : found->get();
}

void CUIInterfaceManager::RemoveUnusedMenuChildNode() {
    for (auto& [name, pool] : pools_) pooledCount_ -= std::erase_if(pool, IsHeldOnlyByPool);
}

void CUIInterfaceManager::RemoveAllMenuChildNode() {
    // Windows in use live on with their holders but can no longer be reused.
    for (auto& [name, pool] : pools_) pool.clear();
    pooledCount_ = 0;
}

bool CUIInterfaceManager::RegisterUINode(CUINode& widget) {
    UIInterfaceInited();
    // The first widget under a tag stays; a second one is turned away and gives false.
    return stageWidgets_.try_emplace(widget.getTag(), &widget).second;
}

CUINode* CUIInterfaceManager::GetRegisterUINodeByTag(int tag) const {
    const auto found = stageWidgets_.find(tag);
    return found == stageWidgets_.end() ? nullptr : found->second.get();
}

}  // namespace tavimor
