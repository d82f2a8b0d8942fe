/*
 * Formats each line in the calling thread, then passes it under one mutex to the current sink or
 * to standard error.
 */
#include "base/log.h"

#include <mutex>
#include <utility>

#include "base/console.h"

namespace tavimor {
namespace {

constinit std::mutex logMutex;
constinit LogSink* currentSink = nullptr;

const char* Prefix(LogLevel level) {
    if (level == LogLevel::Error) return "error: ";
    return level == LogLevel::Warning ? "warning: " : "";
}

}  // namespace

LogSink* SetLogSink(LogSink* sink) {
    const std::lock_guard lock(logMutex);
    return std::exchange(currentSink, sink);
}

void WriteLog(LogLevel level, fmt::string_view format, fmt::format_args arguments) {
    const std::string line = fmt::vformat(format, arguments);
    // Held during the write as well, so lines do not mix and SetLogSink returns only once the old
    // sink is idle. A sink must therefore not log from Write.
    const std::lock_guard lock(logMutex);
    if (currentSink) {
        currentSink->Write(level, line);
    } else {
        PrintErrorLine("{}{}", Prefix(level), line);
    }
}

}  // namespace tavimor
