#pragma once

#include <string_view>

// The small requests about the account and the device. Texts too long for their fields are cut.
namespace tavimor {

// Binds the game account to the account service's account, or undoes that.
void ReqBindPlatAccount(bool bind);
// Takes the account service's name as the player's, if it is another.
void RequestChangeUserName();
// Sends the push token only when it has changed.
void ReqUpdateAPNSDeviceToken();
void RequestMACAddr(std::string_view address);
void RequestActiveCDKEY(std::string_view giftCode);
// "newcomer" is not sent: it starts the tutorial again.
void SendGM(std::string_view command);

}  // namespace tavimor
