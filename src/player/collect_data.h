#pragma once

#include <cstdint>

#include "player/player_data.h"

namespace tavimor {

enum class CollectItem { OpenGame = 1, LoginSuccess };

// The number under which the analytics know an item on this platform.
int32_t CollectKind(CollectItem item);

// When the game was first started on the device, and when the account first logged in; 0 for never.
class CollectData : public PlayerComponent {
public:
    void Reset() override { *this = {}; }

    // Each forgets what the other has read.
    void ReadCollectDataOpenGameToFile();
    void ReadCollectDataLoginSuccessToFile();

    int32_t collectKind = -1;  // What the scripts recorded last.
    int32_t openGameTime = 0;
    int32_t loginSuccessTime = 0;
};

}  // namespace tavimor
