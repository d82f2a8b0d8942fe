/*
 * Forwards each request to a static method of the Java activity class; only versionName() brings
 * back a value.
 */
#include "engine/system/application.h"

#include "engine/java/java.h"

namespace tavimor::engine {

void Application::end() { java::callStatic(java::kActivityClass, "finishGame"); }

void Application::openUrl(const std::string& url) { java::callStatic(java::kActivityClass, "openURL", url); }

std::string Application::versionName() { return java::callStatic<std::string>(java::kActivityClass, "getVersionName"); }

}  // namespace tavimor::engine
