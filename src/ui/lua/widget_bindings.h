#pragma once

namespace tavimor {

// Publishes the window class and every widget class to Lua, after the engine's own classes.
void ToLua_UI_Open();

#define CLASS(Name) void Open##Name##Class();
#include "ui/lua/class_list.inc"
#undef CLASS

}  // namespace tavimor
