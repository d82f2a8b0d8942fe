#pragma once

#include <fmt/core.h>

#include <string_view>

// The diagnostic log, usable from any thread. Formats are checked at compile time, so outside text can only ever be
// an argument. Passwords, tickets, tokens and keys are never logged.
namespace tavimor {

enum class LogLevel { Info, Warning, Error };

class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void Write(LogLevel level, std::string_view line) = 0;
};

// Redirects the log, which otherwise goes to standard error. Returns the sink that was in use, or null.
LogSink* SetLogSink(LogSink* sink);

void WriteLog(LogLevel level, fmt::string_view format, fmt::format_args arguments);

template <class... Args>
void LogInfo(fmt::format_string<const Args&...> format, const Args&... arguments) {
    WriteLog(LogLevel::Info, format, fmt::make_format_args(arguments...));
}

template <class... Args>
void LogWarning(fmt::format_string<const Args&...> format, const Args&... arguments) {
    WriteLog(LogLevel::Warning, format, fmt::make_format_args(arguments...));
}

template <class... Args>
void LogError(fmt::format_string<const Args&...> format, const Args&... arguments) {
    WriteLog(LogLevel::Error, format, fmt::make_format_args(arguments...));
}

}  // namespace tavimor
