#pragma once

namespace tavimor {

// Publishes the window class and every widget class to Lua, after the engine's own classes.
void ToLua_UI_Open();

// One for each file of methods.
void OpenWindowClass();
void OpenNodeClass();
void OpenHomeClass();

}  // namespace tavimor
