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

}  // namespace tavimor
