#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdio>

#include "server/game_server.h"

namespace {

constexpr int kStopCheckMilliseconds = 100;

volatile std::sig_atomic_t stopRequested = 0;

void Serve(uint16_t gamePort) {
    for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { stopRequested = 1; });

    tavimor::server::GameServer game(gamePort);
    fmt::print("game {}\n", game.Port());
    std::fflush(stdout);
    while (!stopRequested) game.Serve(kStopCheckMilliseconds);
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("A stand-in for the game's servers, on loopback only. It prints its ports once it listens.",
                 "tavimor-server");
    uint16_t gamePort = 0;
    app.add_option("--port", gamePort, "Port of the game server; a free one by default");
    try {
        app.parse(argc, argv);
        Serve(gamePort);
        return 0;
    } catch (const CLI::Success& help) {
        return app.exit(help);
    } catch (const std::exception& error) {
        fmt::print(stderr, "tavimor-server: {}\n", error.what());
        return 1;
    }
}
