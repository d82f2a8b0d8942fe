#include <cstdio>
#include <cstdlib>
#include <exception>

#include "app/embedding.h"
#include "launcher/device.h"
#include "launcher/options.h"
#include "launcher/scenario.h"

namespace tavimor::launcher {
namespace {

bool Run(const Options& options) {
    if (!options.keys.empty() && !embedding::LoadKeys(options.keys)) return false;
    Device device(options);
    bool succeeded = true;
    if (options.script.empty()) {
        device.RunUntil([] { return false; });
    } else {
        succeeded = RunScenario(device, options.script);
    }
    device.Deliver({engine::WindowEvent::Kind::Hidden});
    return succeeded;
}

}  // namespace
}  // namespace tavimor::launcher

int main(int argc, char** argv) {
    bool succeeded = false;
    try {
        succeeded = tavimor::launcher::Run(tavimor::launcher::ParseOptions(argc, argv));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "tavimor: %s\n", error.what());
    }
    // As on a phone, the process ends with the game still standing. All that it keeps is on disk already, and its
    // threads, which may be in mid-request, must not see their libraries torn down.
    std::fflush(nullptr);
    std::_Exit(succeeded ? EXIT_SUCCESS : EXIT_FAILURE);
}
