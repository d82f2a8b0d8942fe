#pragma once

#include <chrono>
#include <cstdint>
#include <cstdio>

namespace tavimor::pack {

// A line on standard error, rewritten in place, that says how far the pack is: files and bytes done of the total, the
// rate and the time left. Only where standard error is a terminal, so that logs and scripts see the packer's own lines
// alone. One thread at a time advances it.
class Progress {
public:
    Progress(size_t files, uint64_t bytes, FILE* terminal = stderr);
    Progress(const Progress&) = delete;
    ~Progress();  // takes the line away

    // One more file of that many bytes is done.
    void Advance(uint64_t bytes);

private:
    using Clock = std::chrono::steady_clock;

    void Show();

    FILE* terminal_;  // null where nothing is shown
    size_t files_;
    uint64_t bytes_;
    size_t filesDone_ = 0;
    uint64_t bytesDone_ = 0;
    Clock::time_point start_ = Clock::now();
    Clock::time_point shown_{};
};

}  // namespace tavimor::pack
