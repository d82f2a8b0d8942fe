#pragma once

#include "engine/lua/results.h"
#include "player/other_player.h"

namespace tavimor {

// The thirteen results that the getters of a friend begin with. Nothing ever fills the three zeros.
inline lua::Results FriendValues(const sLBSFriendData& player) {
    constexpr int kStaminaReceived = 2;
    return lua::Results{player.orderValue, player.name, player.headIcon ? player.headIcon->c_str() : nullptr}
        .add({player.attrByteA, player.card.level, player.card.templateId, player.player_id, player.offline})
        .add({0, 0, 0, player.staminaReceived ? kStaminaReceived : 0, player.attrByteB});
}

}  // namespace tavimor
