/*
 * Loads and saves friend summaries as one text line per id, with four parts split by '|', in the
 * account's document group. The summaries stay in memory when the documents switch to another
 * account, which is how they can be saved there.
 */
#include "player/friend_summaries.h"

#include <fmt/core.h>

#include "base/text.h"
#include "base/value_cast.h"
#include "player/collect_data.h"
#include "player/documents.h"

namespace tavimor {
namespace {

DocumentData& Document() { return CUserDocument::Shared()->OpenGroup("USER_DOC_FRIENDINFO", DocumentScope::Account); }

}  // namespace

// A part that a line lacks is that of the line before.
void FriendSummaries::ReadFriendInfoToFile() {
    Player<CollectData>().Reset();
    summaries_.clear();
    sFriendData summary;
    for (const auto& [id, line] : Document().GetValueMap()) {
        std::vector<std::string> parts;
        CMethod::splitString(line, parts, '|');
        if (!parts.empty()) summary.templateId = CValueCast::strToInt(parts[0]);
        if (parts.size() > 1) summary.name = parts[1];
        if (parts.size() > 2) summary.thirdValue = CValueCast::strToUint(parts[2]);
        if (parts.size() > 3) summary.fourthValue = CValueCast::strToInt(parts[3]);
        summaries_.emplace(CValueCast::strToInt64(id), summary);
    }
}

void FriendSummaries::WriteFriendInfoToFile() const {
    DocumentData& document = Document();
    for (const auto& [id, summary] : summaries_) {
        // An empty name is written as 0 and comes back as the name 0. The third value is written
        // signed, so 4294967295 becomes -1.
        document.SetValueForKey(
            std::to_string(id),
            fmt::format("{}|{}|{}|{}", summary.templateId, summary.name.empty() ? "0" : summary.name,
                        static_cast<int32_t>(summary.thirdValue), summary.fourthValue));
    }
    document.SaveDocument();
}

}  // namespace tavimor
