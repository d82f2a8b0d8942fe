#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/app_check.h"

struct lua_State;

namespace tavimor {
struct Deployment;
}

// What the library exports beside its JNI entry points: the little that a launcher needs to set the game up and to
// watch it. Main thread only.
#pragma GCC visibility push(default)
namespace tavimor::embedding {

// Before the game starts. False for a file that cannot be used, with `error` one line that names it and says why.
bool LoadKeys(const std::string& path, std::string& error);
// After LoadKeys, whether the game could be played from this app archive.
AppFault CheckApp(const std::string& archivePath);
// Before the Java side names the channel.
void SetDeployment(const Deployment& deployment);

// With nobody to tap them away, message boxes must let touches through.
void SetMessageBoxesModal(bool modal);
// The title and text of each box since the last call.
std::vector<std::pair<std::string, std::string>> TakeMessageBoxes();
// Sees each box as it is shown, with its text in UTF-8 as the screen has it; TakeMessageBoxes returns it all the same.
// The position, which the screen does not show, is where the Lua code stood that made the failing call, for the error
// of a running Lua chunk whose text names none, as SOURCE:LINE:; it is empty for every other box.
void ObserveMessageBoxes(
    std::function<void(const std::string& title, const std::string& text, const std::string& position)> observer);

// Sees each time that the game asks for the server list.
void ObserveServerListRequests(std::function<void()> observer);

// Sees every event that is dispatched, listened to or not.
void ObserveEvents(std::function<void(std::string_view name, std::span<const std::string> arguments)> observer);

lua_State* LuaState();
double FrameInterval();

}  // namespace tavimor::embedding
#pragma GCC visibility pop
