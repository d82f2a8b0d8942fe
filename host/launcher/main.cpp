#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <stdexcept>
#include <string>

#include "app/embedding.h"
#include "launcher/device.h"
#include "launcher/options.h"
#include "launcher/scenario.h"

namespace tavimor::launcher {
namespace {

// The one line that says why the game cannot be played from the archive, if it cannot.
std::string AppRefusal(const Options& options) {
    const std::string& app = options.app;
    const auto notTheKeys = [&](const std::string& fails) {
        return options.keys + " does not " + fails + app + "; is it the key file that the archive was packed with?";
    };
    switch (embedding::CheckApp(app)) {
        case AppFault::None: return "";
        case AppFault::NotAZip: return UnopenedArchive(app);
        case AppFault::NoMainPackage:
            return app + " holds no assets/data.dat; is it an archive that tavimor-pack made?";
        case AppFault::Damaged: return app + " is damaged; copy it or pack it again";
        case AppFault::NoKeys: return app + " is enciphered; --keys FILE names the key file that it was packed with";
        case AppFault::WrongKeys: return notTheKeys("open ");
        case AppFault::WrongTableKeys: return notTheKeys("read the tables of ");
        case AppFault::WrongScriptKeys: return notTheKeys("read the scripts of ");
    }
    return "";
}

// In a scenario, standard output is what the scenario prints. What the game writes there, such as its socket layer's
// lines, joins its log on standard error.
FILE* SetStandardOutputAside() {
    std::fflush(stdout);
    FILE* output = fdopen(dup(STDOUT_FILENO), "w");
    if (!output || dup2(STDERR_FILENO, STDOUT_FILENO) < 0) throw std::runtime_error("cannot set standard output aside");
    return output;
}

bool Play(Device& device, const Options& options, FILE* output) {
    bool succeeded = true;
    if (options.script.empty()) {
        device.RunUntil([] { return false; });
    } else {
        succeeded = RunScenario(device, options.script, output);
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
        FILE* output = options.script.empty() ? stdout : SetStandardOutputAside();
        if (std::string error; !options.keys.empty() && !tavimor::embedding::LoadKeys(options.keys, error))
            throw std::runtime_error(error);
        if (!options.app.empty()) {
            if (const std::string refusal = AppRefusal(options); !refusal.empty()) throw std::runtime_error(refusal);
        }
        Device device(options);
        Leave(Play(device, options, output));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "tavimor: %s\n", error.what());
    }
    Leave(false);
}
