#pragma once

#include <fmt/core.h>

#include <cstdio>

// Lines for whoever runs the program, on standard output or standard error: the text exactly as given and a line
// break, with none of the log's prefixes. A line goes out whole, in one write, so that the lines of threads never
// interleave and none waits in a buffer when the process dies. Formats are checked at compile time, so outside text
// can only ever be an argument. Any thread.
namespace tavimor {

void WriteConsoleLine(std::FILE* stream, fmt::string_view format, fmt::format_args arguments);

template <class... Args>
void PrintLine(fmt::format_string<const Args&...> format, const Args&... arguments) {
    WriteConsoleLine(stdout, format, fmt::make_format_args(arguments...));
}

template <class... Args>
void PrintErrorLine(fmt::format_string<const Args&...> format, const Args&... arguments) {
    WriteConsoleLine(stderr, format, fmt::make_format_args(arguments...));
}

}  // namespace tavimor
