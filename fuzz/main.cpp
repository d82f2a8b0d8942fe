// libFuzzer's entry points. It leaves options that begin with two dashes to us:
//
//     tavimor-fuzz --target=NAME [--seeds=FOLDER] [its own options] FOLDER or FILE...
#include <fmt/core.h>

#include <cstdlib>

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

void WriteSeeds(const std::string& folder) {
    for (int number = 0; const Bytes& seed : target->Seeds())
        if (!ReplaceFile(fmt::format("{}/seed-{}", folder, number++), seed)) Fail("cannot write to " + folder);
}

void Start(std::span<char*> arguments) {
    const auto entry = Targets().find(Option(arguments, "--target="));
    if (entry == Targets().end()) Fail("--target= must name a file of fuzz/targets");
    SetLogSink(new NoLog);
    target = entry->second().release();
    if (const std::string folder = Option(arguments, "--seeds="); !folder.empty()) WriteSeeds(folder);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("no_proxy", "127.0.0.1", 1);
    Start({*argv, static_cast<size_t>(*argc)});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    target->Run({data, size});
    return 0;
}

}  // namespace tavimor::fuzz
