#pragma once

#include <mutex>
#include <string>

#include "base/log.h"

namespace tavimor::test {

// Collects the log, in place of printing it, for as long as it lives.
class LogCapture : private LogSink {
public:
    LogCapture() : previous_(SetLogSink(this)) {}
    ~LogCapture() override { SetLogSink(previous_); }

    // The lines so far, each ended by a line break.
    std::string Text() const {
        const std::lock_guard lock(mutex_);
        return text_;
    }

private:
    void Write(LogLevel, std::string_view line) override {
        const std::lock_guard lock(mutex_);
        text_.append(line).push_back('\n');
    }

    mutable std::mutex mutex_;
    std::string text_;
    LogSink* previous_;
};

}  // namespace tavimor::test
