// What any launch costs before the library is loaded: the GL context and the Java VM. Its argument is the jar.
#include <cstdlib>

#include "engine/backend/window.h"
#include "launcher/java_side.h"

int main(int argc, char** argv) {
    const auto window = tavimor::engine::Window::open({.headless = true});
    if (argc != 2 || !window) return EXIT_FAILURE;
    tavimor::launcher::StartJava(argv[1]);
    std::_Exit(EXIT_SUCCESS);
}
