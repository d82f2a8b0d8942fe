#include "player/player_data.h"

namespace tavimor {

CPlayerData* CPlayerData::SharedData() {
    static auto* const data = new CPlayerData;
    return data;
}

void CPlayerData::ResetData() {
    // By index, because a reset may be the first use of another component.
    for (size_t i = 0; i < components_.size(); ++i) components_[i]->Reset();
}

PlayerComponent& CPlayerData::Adopt(PlayerComponent* component) { return *components_.emplace_back(component); }

}  // namespace tavimor
