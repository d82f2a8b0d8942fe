#include "player/player_data.h"

namespace tavimor {

CPlayerData* CPlayerData::SharedData() {
    static auto* const data = new CPlayerData;
    return data;
}

void CPlayerData::ResetData() {
    // By index, because a reset may be the first use of another component.
    for (size_t i = 0; i < components_.size(); ++i) components_[i].component->Reset();
}

void CPlayerData::RenewData() {
    // By index, as ResetData.
    for (size_t i = 0; i < components_.size(); ++i) components_[i].renew(*components_[i].component);
}

PlayerComponent& CPlayerData::Adopt(PlayerComponent* component, void (*renew)(PlayerComponent&)) {
    return *components_.emplace_back(Adopted{std::unique_ptr<PlayerComponent>(component), renew}).component;
}

}  // namespace tavimor
