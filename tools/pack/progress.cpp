#include "pack/progress.h"

#include <fmt/format.h>
#include <unistd.h>

#include <string>

namespace tavimor::pack {
namespace {

// Often enough to be seen moving, seldom enough to cost nothing.
constexpr auto kShownEvery = std::chrono::milliseconds(100);
constexpr double kMegabyte = 1 << 20;
// Back to the line's start, and the rest of the line cleared.
constexpr std::string_view kRewrite = "\r\x1b[K";

}  // namespace

Progress::Progress(size_t files, uint64_t bytes, FILE* terminal)
    : terminal_(isatty(fileno(terminal)) ? terminal : nullptr), files_(files), bytes_(bytes) {}

Progress::~Progress() {
    if (terminal_ && shown_ != Clock::time_point{}) std::fputs(std::string(kRewrite).c_str(), terminal_);
}

void Progress::Advance(uint64_t bytes) {
    ++filesDone_;
    bytesDone_ += bytes;
    const Clock::time_point now = Clock::now();
    // The last is always shown, so that the line ends whole.
    if (!terminal_ || (now - shown_ < kShownEvery && filesDone_ < files_)) return;
    shown_ = now;
    Show();
}

void Progress::Show() {
    const double seconds = std::chrono::duration<double>(Clock::now() - start_).count();
    const double rate = seconds > 0 ? bytesDone_ / seconds : 0;
    const std::string left =
        rate > 0 ? fmt::format("{:.0f} s left", (bytes_ - bytesDone_) / rate) : "time left unknown";
    const std::string line =
        fmt::format("{}tavimor-pack: {} of {} files, {:.1f} of {:.1f} MB, {:.1f} MB/s, {}", kRewrite, filesDone_,
                    files_, bytesDone_ / kMegabyte, bytes_ / kMegabyte, rate / kMegabyte, left);
    std::fputs(line.c_str(), terminal_);
    std::fflush(terminal_);
}

}  // namespace tavimor::pack
