#include "core/java_calls.h"

#include "engine/java/java.h"

namespace tavimor {

std::string getMacAddressJNI() { return engine::java::callStatic<std::string>(kPlatformHandlerClass, "getMacAddress"); }

}  // namespace tavimor
