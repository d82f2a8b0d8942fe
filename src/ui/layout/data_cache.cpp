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
    if (key.empty()) return nullptr;
    const auto [entry, isNew] = layouts_.try_emplace(key);
    CUIInterfaceData& data = entry->second;
    if (isNew) {
        data.name = key;
        ReadData(data, engine::Files::shared().fullPath(std::string(file)));
    }
    return &data;
}

}  // namespace tavimor
