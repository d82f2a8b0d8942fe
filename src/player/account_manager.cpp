#include "player/account_manager.h"

#include "base/value_cast.h"
#include "player/documents.h"

namespace tavimor {
namespace {

// One entry: the id, with "name|ticket" as its value.
DocumentData& SavedAccount() {
    return CUserDocument::Shared()->OpenGroup("USER_DOC_ZV_ACCOUNT_DATA", DocumentScope::Device);
}

}  // namespace

ZVAccountManager* ZVAccountManager::shared() {
    static auto* const manager = new ZVAccountManager;
    return manager;
}

void ZVAccountManager::SetAccountID(int64_t id) {
    if (id != kNoAccountId) id_ = id;
}

void ZVAccountManager::ClearAccountData() {
    id_ = kNoAccountId;
    name_.clear();
    ticket_.clear();
}

void ZVAccountManager::SaveAccountData() const {
    DocumentData& document = SavedAccount();
    document.ClearGroupDocument();
    if (IsAccountValid()) document.SetValueForKey(std::to_string(id_), name_ + '|' + ticket_);
    document.SaveDocument();
}

void ZVAccountManager::LoadAccountData() {
    ClearAccountData();
    const DocumentData::Values& saved = SavedAccount().GetValueMap();
    if (saved.empty()) return;
    const auto& [id, value] = *saved.begin();
    id_ = CValueCast::strToInt64(id);
    // The last bar, because a name may hold that byte, also as half of a GBK character.
    const size_t bar = value.rfind('|');
    name_ = value.substr(0, bar);
    if (bar != value.npos) ticket_ = value.substr(bar + 1);
}

}  // namespace tavimor
