#pragma once

#include <cstdint>
#include <optional>

#include "player/player_data.h"

namespace tavimor {

// What the passing of time does to the model. It only runs while the player is in the game proper.
class PlayClock : public PlayerComponent {
public:
    void Reset() override;

    void Update(float dt);

    // Seconds left, as the server said last.
    int32_t lbsProtectedTime = 0;
    int32_t plunderProtectedTime = 0;
    uint32_t soulShopTime = 0;  // The scripts count this one down themselves.

    int32_t isTodayFirstLogin = 0;

private:
    void GameTick();
    void LocalTimeTick();

    float timeSum_ = 0;
    float localTimeSum_ = 0;
    std::optional<int64_t> lastTickTime_;
};

void RequestServerTime();
// Asks for what has gone stale while the app was in the background.
void CatchUpWithServer();

}  // namespace tavimor
