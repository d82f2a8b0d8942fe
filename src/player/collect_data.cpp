/*
 * Reads the stored times of the first start and the first login, each from its own document group,
 * under a key that joins the group's name and the item's number.
 */
#include "player/collect_data.h"

#include "core/channel_settings.h"
#include "player/documents.h"

namespace tavimor {
namespace {

int32_t ReadTime(const std::string& group, DocumentScope scope, CollectItem item) {
    return CUserDocument::Shared()->OpenGroup(group, scope).GetIntegerForKey(group + std::to_string(CollectKind(item)));
}

}  // namespace

// On platform 2, LoginSuccess gives 2 * 100 + 2 = 202.
int32_t CollectKind(CollectItem item) { return Channel().PLATFORM_ID * 100 + static_cast<int32_t>(item); }

void CollectData::ReadCollectDataOpenGameToFile() {
    Reset();
    openGameTime = ReadTime("USER_DOC_COLLECTDATA_OPENGAME", DocumentScope::Device, CollectItem::OpenGame);
}

void CollectData::ReadCollectDataLoginSuccessToFile() {
    Reset();
    loginSuccessTime = ReadTime("USER_DOC_COLLECTDATA_LOGINSUCCESS", DocumentScope::Account, CollectItem::LoginSuccess);
}

}  // namespace tavimor
