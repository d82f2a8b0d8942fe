#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "support/log_capture.h"

namespace tavimor::test {

// What reaches the process's own standard output and standard error, byte for byte, for as long as it lives. The log
// goes aside, so that only the lines written to the streams themselves are seen.
class ConsoleCapture {
public:
    ConsoleCapture() {
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
    }
    ~ConsoleCapture() { Take(); }
    ConsoleCapture(const ConsoleCapture&) = delete;
    ConsoleCapture& operator=(const ConsoleCapture&) = delete;

    // Standard output, then standard error; the capture ends here.
    std::pair<std::string, std::string> Take() {
        if (taken_) return {};
        taken_ = true;
        return {testing::internal::GetCapturedStdout(), testing::internal::GetCapturedStderr()};
    }

    const LogCapture log;

private:
    bool taken_ = false;
};

// Only standard output, and nothing on standard error.
inline std::pair<std::string, std::string> Out(std::string text) { return {std::move(text), ""}; }

}  // namespace tavimor::test
