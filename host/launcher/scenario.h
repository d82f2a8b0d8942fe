#pragma once

#include <cstdio>
#include <string>

#include "launcher/device.h"

namespace tavimor::launcher {

// Lets the game start up, then runs a Lua file in the game's own state, with the table `Host` to work the device.
// Its `print` writes to `output`. False, after a traceback on standard error, when the file raises an error; false too,
// after a line that counts them and quotes the first, when it returns while boxes that report faults of the game's
// scripts are left that Host.boxes() has not taken.
bool RunScenario(Device& device, const std::string& path, FILE* output);

}  // namespace tavimor::launcher
