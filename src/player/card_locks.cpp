/*
 * Keeps a set of marked card ids in memory; a change reaches the account's document only through
 * WriteLockCardIdToFile, and ReadLockCardIdToFile replaces the whole set.
 */
#include "player/card_locks.h"

#include "player/documents.h"

namespace tavimor {
namespace {

DocumentData& Document() { return CUserDocument::Shared()->OpenGroup("USER_DOC_CARD_LOCK", DocumentScope::Account); }

}  // namespace

void CardLocks::SetCardLock(card_id_t id, bool lock) {
    if (lock)
        lockedCardIds_.insert(id.toInt64());
    else
        lockedCardIds_.erase(id.toInt64());
}

// The mark moves only if `from` had one; otherwise `to` stays as it was.
void CardLocks::InheritLockStateAfterEvolve(card_id_t from, card_id_t to) {
    if (lockedCardIds_.erase(from.toInt64()) != 0) SetCardLock(to, true);
}

void CardLocks::ReadLockCardIdToFile() { lockedCardIds_ = Document().ReadIdKeys(); }

void CardLocks::WriteLockCardIdToFile() const { Document().WriteIdKeys(lockedCardIds_); }

}  // namespace tavimor
