#include <cstdio>
#include <cstdlib>
#include <exception>

#include "app/embedding.h"
#include "launcher/device.h"
#include "launcher/options.h"
#include "launcher/scenario.h"

namespace tavimor::launcher {
namespace {

bool Play(Device& device, const Options& options) {
    bool succeeded = true;
    if (options.script.empty()) {
        device.RunUntil([] { return false; });
    } else {
        succeeded = RunScenario(device, options.script);
    }
    device.Deliver({engine::WindowEvent::Kind::Hidden});
    return succeeded;
}

// As on a phone, the process ends with the game still standing, window and all. All that it keeps is on disk
// already, and its threads, which may be in mid-request, must not see their libraries torn down.
[[noreturn]] void Leave(bool succeeded) {
    std::fflush(nullptr);
    std::_Exit(succeeded ? EXIT_SUCCESS : EXIT_FAILURE);
}

}  // namespace
}  // namespace tavimor::launcher

int main(int argc, char** argv) {
    using namespace tavimor::launcher;
    try {
        const Options options = ParseOptions(argc, argv);
        if (!options.keys.empty() && !tavimor::embedding::LoadKeys(options.keys)) Leave(false);
        Device device(options);
        Leave(Play(device, options));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "tavimor: %s\n", error.what());
    }
    Leave(false);
}
