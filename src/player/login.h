#pragma once

#include "player/player_data.h"

// The requests on the way into the game. Without a valid account they send nothing, and say so in the log.
namespace tavimor {

// Asks which game account belongs to whoever is playing.
void ReqUserAccount();
// Gives the device a new default account, and asks about that.
void ReRequestAccount();
void SendRegistData();
// A fresh login proves itself with the account service's ticket, any other with the session's key.
void SendLoginData(bool fresh);

// A one-shot timer for the login scripts. It only runs on the login screen.
class LoginTimer : public PlayerComponent {
public:
    // A delay of 0 or less never fires.
    void RequestLoginScheduling(float seconds);
    void StopLoginScheduling() { delay_ = 0; }
    void Update(float dt);

private:
    float delay_ = 0;
    float elapsed_ = 0;
};

}  // namespace tavimor
