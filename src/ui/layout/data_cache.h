#pragma once

#include <map>
#include <string>
#include <string_view>

#include "ui/layout/interface_data.h"

namespace tavimor {

// Every layout that was read; the game never empties it. A layout's key is its file name without folder and
// extension, so equal names in different folders are one layout. Main thread only.
class CUIDataCache {
public:
    static CUIDataCache* sharedDataCache();

    // Reads the file once, and keeps whatever that gave, be it nothing. Null only for an empty key.
    const CUIInterfaceData* ReadUIInterfaceData(std::string_view file);
    // Null for a key that was neither read nor made.
    const CUIInterfaceData* GetUIInterfaceData(std::string_view key) const;
    // The layout of the key, or else a new, empty one of that name, which a later read of the key then gives without
    // reading. Null for the empty key.
    CUIInterfaceData* CreateUIInterfaceData(const std::string& key);
    // Forgets every layout, so each is read again when next asked for. What was read before must no longer be used;
    // widgets built from it keep their own records.
    void RemoveAllData() { layouts_.clear(); }

private:
    std::map<std::string, CUIInterfaceData, std::less<>> layouts_;
};

}  // namespace tavimor
