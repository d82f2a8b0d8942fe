/*
 * Keeps parsed layouts in one map that lasts as long as the process, so a layout's file is parsed
 * at most once until the map is cleared.
 */
#include "ui/layout/data_cache.h"

#include "base/file_names.h"
#include "engine/system/files.h"
#include "ui/layout/layout_file.h"

namespace tavimor {

CUIDataCache* CUIDataCache::sharedDataCache() {
    static auto* cache = new CUIDataCache;
    return cache;
}

const CUIInterfaceData* CUIDataCache::ReadUIInterfaceData(std::string_view file) {
    const std::string key = StripFolderAndExtension(file);
    if (const CUIInterfaceData* cached = GetUIInterfaceData(key)) return cached;
    CUIInterfaceData* data = CreateUIInterfaceData(key);
    // The entry is already in the map and the result is ignored, so after a failed read later
    // calls get what little was read, without a retry.
    if (data) ReadData(*data, engine::Files::shared().fullPath(std::string(file)));
    return data;
}

const CUIInterfaceData* CUIDataCache::GetUIInterfaceData(std::string_view key) const {
    const auto found = layouts_.find(key);
    return found == layouts_.end() ? nullptr : &found->second;
}

CUIInterfaceData* CUIDataCache::CreateUIInterfaceData(const std::string& key) {
    if (key.empty()) return nullptr;
    const auto [entry, isNew] = layouts_.try_emplace(key);
    if (isNew) entry->second.name = key;
    // Map entries do not move when others are added, so this pointer holds until RemoveAllData.
    return &entry->second;
}

}  // namespace tavimor
