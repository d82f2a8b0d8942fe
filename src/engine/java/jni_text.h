#pragma once

#include <jni.h>

#include <optional>
#include <string>
#include <string_view>

// Texts across the JNI border. They travel as UTF-16, because JNI's own "modified UTF-8" is not UTF-8 beyond the basic
// plane and the VM does not survive malformed bytes.
namespace tavimor::engine::java {

// A new local reference. Bytes that are not UTF-8 become U+FFFD.
jstring toJava(JNIEnv* env, std::string_view utf8);

// UTF-8, with U+FFFD for unpaired surrogates; nothing for null.
std::optional<std::string> fromJava(JNIEnv* env, jstring text);

}  // namespace tavimor::engine::java
