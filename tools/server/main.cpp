/*
 * Runs the game server and the web server in one process until a signal stops it. Serve creates
 * the game server first, because the web server is given its actual port. The game server then
 * works on the main thread, while the web server has its own. Exceptions from either end in main
 * as exit status 1.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdio>

#include "base/files.h"
#include "server/game_server.h"
#include "server/web_server.h"

namespace {

// Bounds how long a stop can go unnoticed when the signal does not interrupt the wait itself.
constexpr int kStopCheckMilliseconds = 100;

constexpr const char* kExitCodes = R"(Exit status:
  0     stopped by SIGINT or SIGTERM
  1     it could not listen, or could not write the file for --write-config
  100+  the command line is wrong, as with 104 for a value of the wrong kind and 109 for an unknown option)";

// The handler only sets this flag, since little else is allowed inside a signal handler.
volatile std::sig_atomic_t stopRequested = 0;

struct Options {
    uint16_t gamePort = 0;
    uint16_t webPort = 0;
    std::string configPath;
};

void Serve(const Options& options) {
    for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { stopRequested = 1; });

    tavimor::server::GameServer game(options.gamePort);
    const tavimor::server::WebServer web(options.webPort, game.Port());
    const std::string& path = options.configPath;
    // Written after both servers listen, so whoever finds the new file can connect at once.
    if (!path.empty() && !tavimor::ReplaceFile(path, web.ClientSettings().ToJson(), tavimor::FileAccess::OwnerOnly))
        throw std::runtime_error("cannot write " + path);
    fmt::print("game {}\nweb {}\n", game.Port(), web.Port());
    // Output to a pipe is buffered, and without the flush its reader would not see the ports while
    // the loop runs.
    std::fflush(stdout);
    while (!stopRequested) game.Serve(kStopCheckMilliseconds);
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app(
        "A stand-in for the game's servers, on loopback only. It prints its ports once it listens, and serves until it "
        "is stopped.",
        "tavimor-server");
    Options options;
    app.add_option("--port", options.gamePort, "Port of the game server; a free one by default");
    app.add_option("--web-port", options.webPort, "Port of the web services; a free one by default");
    app.add_option("--write-config", options.configPath, "File to write, once listening, for the launcher's --config")
        ->type_name("FILE");
    app.footer(kExitCodes);
    app.failure_message(
        [](const CLI::App*, const CLI::Error& error) { return fmt::format("tavimor-server: {}\n", error.what()); });
    // Returns from main by itself on a help request or a wrong command line, with the library's
    // exit code.
    CLI11_PARSE(app, argc, argv);
    try {
        Serve(options);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "tavimor-server: {}\n", error.what());
        return 1;
    }
}
