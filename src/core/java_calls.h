#pragma once

#include <string>

// What the game asks of the app's Java side. Texts are UTF-8; a missing method gives an empty result. Main thread only.
namespace tavimor {

constexpr const char* kPlatformHandlerClass = "com.tavimor.PlatformHandler";

std::string getMacAddressJNI();

}  // namespace tavimor
