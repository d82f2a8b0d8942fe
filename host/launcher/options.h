#pragma once

#include <string>

#include "engine/backend/window.h"

namespace tavimor::launcher {

// Paths are empty when not given.
struct Options {
    std::string app;
    std::string keys;
    std::string config;
    std::string home;
    std::string script;
    std::string language = "zh";  // that the device reports, as a phone set to Chinese does
    engine::WindowOptions window;
};

// Ends the process after --help, and after one line about a wrong option, an unreadable file, or options that leave
// nothing to play or nothing to see: without --script, --app is needed and --headless refused.
Options ParseOptions(int argc, char** argv);

// The line about an archive that does not open as a zip file: one that begins as a zip file does is taken to be cut
// short or damaged.
std::string UnopenedArchive(const std::string& path);

}  // namespace tavimor::launcher
