// libFuzzer's entry points. It leaves options that begin with two dashes to us:
//
//     tavimor-fuzz --target=NAME [--seeds=FOLDER] [its own options] FOLDER or FILE...
#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <random>

#include "base/files.h"
#include "base/log.h"
#include "target.h"

namespace tavimor::fuzz {
namespace {

struct NoLog : LogSink {
    void Write(LogLevel, std::string_view) override {}
};

Target* target = nullptr;

std::string Option(std::span<char*> arguments, std::string_view prefix) {
    for (const std::string_view argument : arguments)
        if (argument.starts_with(prefix)) return std::string(argument.substr(prefix.size()));
    return {};
}

[[noreturn]] void Fail(std::string_view problem) {
    fmt::print(stderr, "tavimor-fuzz: {}\n", problem);
    std::exit(EXIT_FAILURE);
}

void WriteSeeds(const std::vector<Bytes>& seeds, const std::string& folder) {
    for (int number = 0; const Bytes& seed : seeds)
        if (!ReplaceFile(fmt::format("{}/seed-{}", folder, number++), seed)) Fail("cannot write to " + folder);
}

// libFuzzer cuts its inputs at 1 MiB unless told otherwise, and a whole key file is longer; a target whose seeds are
// gets room for them, and for a little growth.
std::string LengthOption(const std::vector<Bytes>& seeds, std::span<char*> arguments) {
    constexpr size_t kCut = size_t{1} << 20;
    constexpr size_t kGrowth = size_t{64} << 10;
    size_t longest = 0;
    for (const Bytes& seed : seeds) longest = std::max(longest, seed.size());
    if (longest <= kCut || !Option(arguments, "-max_len=").empty()) return {};
    return fmt::format("-max_len={}", longest + kGrowth);
}

// Gives the arguments with which libFuzzer goes on.
std::span<char*> Start(std::span<char*> arguments) {
    const auto entry = Targets().find(Option(arguments, "--target="));
    if (entry == Targets().end()) Fail("--target= must name a file of fuzz/targets");
    SetLogSink(new NoLog);
    target = entry->second().release();
    const std::vector<Bytes> seeds = target->Seeds();
    if (const std::string folder = Option(arguments, "--seeds="); !folder.empty()) WriteSeeds(seeds, folder);
    const std::string length = LengthOption(seeds, arguments);
    if (length.empty()) return arguments;
    // They last as long as the process, as libFuzzer keeps them.
    auto* extended = new std::vector<char*>(arguments.begin(), arguments.end());
    extended->push_back(strdup(length.c_str()));
    extended->push_back(nullptr);
    return {extended->data(), extended->size() - 1};
}

// Swaps a number in the text for an awkward one. Few mutations of bytes do that and leave XML or JSON well-formed.
bool SwapNumber(std::string& text, std::minstd_rand& random) {
    constexpr const char* kDigits = "0123456789";
    constexpr const char* kNumbers[] = {"0",          "-1",          "3",          "7",    "255",   "65536", "0.00001",
                                        "2147483647", "-2147483648", "4294967296", "3e38", "-3e38", "inf",   "nan"};
    const size_t start = text.find_first_of(kDigits, random() % (text.size() + 1));
    if (start == std::string::npos) return false;
    text.replace(start, text.find_first_not_of(kDigits, start) - start, kNumbers[random() % std::size(kNumbers)]);
    return true;
}

// The same for binary data, where four bytes that read as a small number are likely to be one.
bool SwapWord(std::string& data, std::minstd_rand& random) {
    constexpr int32_t kWords[] = {0, -1, INT32_MAX, INT32_MIN};
    constexpr std::string_view kHighBytes("\0\0\0", 3);
    const size_t low = data.find_first_not_of('\0', random() % data.size());
    const size_t high = data.find(kHighBytes, low);
    if (high == std::string::npos) return false;
    std::memcpy(&data[high - 1], &kWords[random() % std::size(kWords)], sizeof(int32_t));
    return true;
}

}  // namespace

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t capacity);

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t capacity, unsigned seed) {
    std::minstd_rand random(seed);
    std::string text(AsText({data, size}));
    const bool isText = text.find('\0', 1) == std::string::npos;
    if (random() % 3 == 0 || !(isText ? SwapNumber : SwapWord)(text, random) || text.size() > capacity)
        return LLVMFuzzerMutate(data, size, capacity);
    std::ranges::copy(text, data);
    return text.size();
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("no_proxy", "127.0.0.1", 1);
    const std::span<char*> arguments = Start({*argv, static_cast<size_t>(*argc)});
    *argc = static_cast<int>(arguments.size());
    *argv = arguments.data();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    target->Run({data, size});
    return 0;
}

}  // namespace tavimor::fuzz
