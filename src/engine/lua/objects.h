#pragma once

#include <string_view>

#include "engine/scene/object.h"

struct lua_State;

// Engine objects as Lua values. An object is one userdata of its most derived class for as long as it lives, so scripts
// can compare it and set fields on it. Lua does not keep it alive; once it has died, the userdata counts as nil.
namespace tavimor::lua {

// Base classes come first. Returns the name, in storage that lasts.
const char* registerObjectClass(std::string_view name, bool (*isInstance)(const engine::Object*));
// Objects are made values of the classes registered from here on, as if none had been.
void forgetObjectClasses();

// Passes nil, a dead object, and a value of the class or of one derived from it.
bool isObject(lua_State* state, int index, const char* className);
// Null for anything but a living object.
engine::Object* toObject(lua_State* state, int index);
// Nil for null.
void pushObject(lua_State* state, engine::Object* object);

// References that scripts take. A script can give back only what a script has taken.
void retainForScript(engine::Object& object);
void releaseForScript(engine::Object& object);

// Makes tolua.cast answer nil for a wrong class, and removes the calls that would let Lua free an object.
void secureToluaLibrary();

}  // namespace tavimor::lua
