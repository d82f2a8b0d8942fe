#pragma once

#include <set>

#include "player/player_data.h"
#include "protocol/ids.h"

namespace tavimor {

// The marks that scripts put on cards and keep on the device. They have nothing to do with the lock that the server
// knows, CardState::PlayerLocked.
class CardLocks : public PlayerComponent {
public:
    void Reset() override { lockedCardIds_.clear(); }

    bool CardIsLock(card_id_t id) const { return lockedCardIds_.contains(id.toInt64()); }
    void SetCardLock(card_id_t id, bool lock);
    void InheritLockStateAfterEvolve(card_id_t from, card_id_t to);

    void ReadLockCardIdToFile();
    void WriteLockCardIdToFile() const;

private:
    std::set<int64_t> lockedCardIds_;
};

}  // namespace tavimor
