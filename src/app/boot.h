#pragma once

#include <optional>

namespace tavimor {

// The first two frames. The heavy work waits for the second, so that the player has the logo to look at; without a
// logo, all is done in the first.
class Boot {
public:
    // A channel's logo follows the start logo for a second. This build's channel has none.
    explicit Boot(bool haveChannelLogo = false) : haveChannelLogo_(haveChannelLogo) {}

    void CreateGameLogo();
    // Called every frame, ahead of the current game state.
    void Step(float dt);

private:
    void InitGameRes();
    void UpdateChannelLogo(float dt);

    bool haveChannelLogo_;
    std::optional<float> channelShowTime_;  // only while that logo is up
    bool configured_ = false;
    bool logoUndrawn_ = false;
    bool gameInited_ = false;
};

}  // namespace tavimor
