/*
 * Files each record under its tag and notes the top-level ones in the order they are added.
 */
#include "ui/layout/interface_data.h"

#include "engine/scene/node.h"

namespace tavimor {

void CUIInterfaceData::AddUIData(std::shared_ptr<CUIBaseData> record, int32_t parentTag) {
    // Copied first, because the move below leaves `record` empty.
    const int32_t tag = record->tag;
    if (parentTag == engine::kNoTag) topLevelTags.push_back(tag);
    records_[tag] = std::move(record);
}

std::shared_ptr<CUIBaseData> CUIInterfaceData::GetUIDataByTag(int32_t tag) const {
    const auto found = records_.find(tag);
    return found == records_.end() ? nullptr : found->second;
}

}  // namespace tavimor
