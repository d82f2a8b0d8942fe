#pragma once

#include "engine/lua/script_class.h"
#include "player/other_player.h"

// What the getters of the lists of other players share.
namespace tavimor {

// A script function from a list index to values of that player; a bad index gives no results.
inline auto PlayerGetter(const sLBSFriendData* (*find)(int32_t index), lua::Results (*read)(const sLBSFriendData&)) {
    return [=](int32_t index) {
        const sLBSFriendData* player = find(index);
        return player ? read(*player) : lua::Results();
    };
}

// Nil for a card that the table lacks.
inline lua::Value HeadIconOf(const sLBSFriendData& player) { return player.headIcon ? *player.headIcon : lua::Value(); }

// The eight results that the getters of friends, and of those who ask to be, begin with.
inline lua::Results FirstValues(const sLBSFriendData& player) {
    return lua::Results{player.orderValue, player.name, HeadIconOf(player), player.attrByteA}.add(
        {player.card.level, player.card.templateId, player.player_id, player.offline});
}

// The thirteen that the getters of a friend begin with. Of the four gift states only the last is ever set.
inline lua::Results FriendValues(const sLBSFriendData& player) {
    constexpr int kStaminaReceived = 2;
    return FirstValues(player).add({0, 0, 0, player.staminaReceived ? kStaminaReceived : 0, player.attrByteB});
}

}  // namespace tavimor
