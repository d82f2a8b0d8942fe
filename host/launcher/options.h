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
    engine::WindowOptions window;
};

// Ends the process after --help, and after one line about a wrong option or an unreadable file.
Options ParseOptions(int argc, char** argv);

}  // namespace tavimor::launcher
