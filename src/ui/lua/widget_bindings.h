#pragma once

namespace tavimor {

// Publishes the window class and every widget class to Lua, after the engine's own classes.
void ToLua_UI_Open();

// One for each file of methods.
void OpenWindowClass();
void OpenNodeClass();
void OpenTextureClass();
void OpenSpriteButtonClass();
void OpenTextClass();
void OpenNotePadClass();
void OpenFloatPadClass();
void OpenListClass();
void OpenActionButtonClass();
void OpenSliderClass();
void OpenHomeClass();
void OpenEffectClass();
void OpenSkeletonClass();

}  // namespace tavimor
