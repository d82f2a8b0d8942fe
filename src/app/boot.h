#pragma once

namespace tavimor {

// The first two frames. The heavy work waits for the second, so that the player has the logo to look at; without a
// logo, all is done in the first.
class Boot {
public:
    void CreateGameLogo();
    // Called every frame, ahead of the current game state.
    void Step();

private:
    bool configured_ = false;
    bool logoUndrawn_ = false;
    bool gameInited_ = false;
};

}  // namespace tavimor
