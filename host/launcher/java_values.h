#pragma once

#include <jni.h>

struct lua_State;

// Host.java and Host.javaCalls: Lua values to Java objects and back. Each returns its number of results, and raises a
// Java exception as a Lua error.
namespace tavimor::launcher {

int CallNativeFromLua(JNIEnv* java, lua_State* state);
int PushJavaCalls(JNIEnv* java, lua_State* state);

}  // namespace tavimor::launcher
