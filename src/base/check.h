#pragma once

namespace tavimor {

[[noreturn]] void CheckFailed(const char* condition, const char* file, int line);

}  // namespace tavimor

// Stops the process, in every build. For our own bugs only: never for anything a script, server or file can cause.
#define TAVIMOR_CHECK(condition) ((condition) ? void() : ::tavimor::CheckFailed(#condition, __FILE__, __LINE__))
