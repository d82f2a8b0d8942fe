#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ui/layout/records.h"

namespace tavimor {

// One layout in memory: its records by tag, which form a tree through their lists of child tags.
class CUIInterfaceData {
public:
    // A record without a parent joins the top-level tags; the parent's child tags are the caller's business.
    void AddUIData(std::shared_ptr<CUIBaseData> record, int32_t parentTag);
    // Null for an unknown tag.
    std::shared_ptr<CUIBaseData> GetUIDataByTag(int32_t tag) const;
    // Lists of tags keep naming the record; whoever walks them skips it.
    void RemoveUIDataByTag(int32_t tag) { records_.erase(tag); }

    // The layout's key.
    std::string name;
    // The screen size that the layout was designed for.
    engine::Size platformSize;
    std::vector<int32_t> topLevelTags;

private:
    std::map<int32_t, std::shared_ptr<CUIBaseData>> records_;
};

}  // namespace tavimor
