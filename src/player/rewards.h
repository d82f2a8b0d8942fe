#pragma once

#include <cstdint>

// The rewards for coming back: the daily and the 30-day sign-in, and time spent online. Their state is part of the
// account record, and the scripts choose the numbers.
namespace tavimor {

void SendSignInMessage(int8_t value1, int8_t value2);
void ReqSignIn30Message();
void RequestOnlineReward(int8_t index, int32_t value);

}  // namespace tavimor
