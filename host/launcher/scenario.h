#pragma once

#include <string>

#include "launcher/device.h"

namespace tavimor::launcher {

// Lets the game start up, then runs a Lua file in the game's own state, with the table `Host` to work the device.
// False, after a traceback on standard error, when the file raises an error.
bool RunScenario(Device& device, const std::string& path);

}  // namespace tavimor::launcher
