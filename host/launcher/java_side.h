#pragma once

#include <jni.h>

#include <string>

#include "engine/java/java.h"

namespace tavimor::launcher {

// Starts the Java VM on this thread, with the stand-in's classes. It runs until the process ends; further options come
// from JAVA_TOOL_OPTIONS, as for any VM. Throws std::runtime_error when it cannot.
JNIEnv* StartJava(const std::string& jarPath);

// Calls a method of the stand-in's activity, by way of the same bridge that the library uses for its calls.
template <class... Args>
void CallActivity(const char* method, const Args&... arguments) {
    engine::java::callStatic(engine::java::kActivityClass, method, arguments...);
}

}  // namespace tavimor::launcher
