/*
 * Opens a TCP connection in blocking steps: resolve the name, create the socket, set its options,
 * connect, and only then switch it to non-blocking. The first step that fails ends the attempt
 * with its name and error number. The descriptor is owned from its creation, so an early return
 * closes it.
 */
#include "net/socket.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <netdb.h>
#include <netinet/in.h>
#include <pthread.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <optional>
#include <system_error>

#include "base/bytes.h"
#include "base/console.h"

namespace tavimor {
namespace {

ConnectResult Failed(const std::string& step) {
    // Copied first, as putting the text together may change errno.
    const int number = errno;
    return {{}, number, step + ": " + std::generic_category().message(number)};
}

ConnectResult FailedOnceConnected(const std::string& step) {
    ConnectResult result = Failed(step);
    result.connected = true;
    return result;
}

std::optional<sockaddr_in> Resolve(const ServerAddress& server) {
    addrinfo wanted{};
    wanted.ai_family = AF_INET;
    wanted.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(server.host.c_str(), nullptr, &wanted, &found) != 0) return std::nullopt;
    // Takes the first address found, by copy, because the list is freed on the next line.
    auto address = LoadValue<sockaddr_in>(reinterpret_cast<const uint8_t*>(found->ai_addr));
    freeaddrinfo(found);
    // The lookup was given no port, so it is filled in here, in network byte order.
    address.sin_port = htons(server.port);
    return address;
}

template <class Value>
bool SetOption(int socket, int option, const Value& value) {
    return setsockopt(socket, SOL_SOCKET, option, &value, sizeof value) == 0;
}

bool ConnectThroughSignals(int socket, const sockaddr_in& address) {
    while (connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        // A signal interrupts the call but not the attempt, so a repeated call may find the socket
        // already connected, which counts as success.
        if (errno != EINTR) return errno == EISCONN;
    }
    return true;
}

}  // namespace

ConnectResult kivTcpConnect(const ServerAddress& server) {
    const std::optional<sockaddr_in> address = Resolve(server);
    // The resolver returns codes of its own, so errno is not consulted and the number stays 0.
    if (!address) return {{}, 0, "can't resolve: " + server.host};

    FileDescriptor link(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (!link) return Failed("creating socket");
    if (!SetOption(link.Get(), SO_REUSEADDR, 1)) return Failed("setsockopt SO_REUSEADDR");
    // All zero means no lingering: closing returns at once and the system sends what is left in
    // the background.
    if (!SetOption(link.Get(), SO_LINGER, linger{})) return Failed("setsockopt SO_LINGER");
    if (!ConnectThroughSignals(link.Get(), *address)) return Failed("connect");
    // The present flags are read first so that adding O_NONBLOCK keeps them.
    const int flags = fcntl(link.Get(), F_GETFL);
    if (flags < 0) return FailedOnceConnected("fcntl(F_GETFL)");
    if (fcntl(link.Get(), F_SETFL, flags | O_NONBLOCK) != 0) return FailedOnceConnected("fcntl(F_SETFL,O_NONBLOCK)");
    return {std::move(link)};
}

void ioInnerLog(std::string_view message) {
    constexpr size_t kMaxMessage = 4095;
    const time_t now = time(nullptr);
    tm local{};
    char stamp[32] = "";
    // The reentrant call, since other threads may convert times too. If it fails, the stamp stays
    // empty and the line is still printed.
    if (localtime_r(&now, &local)) strftime(stamp, sizeof stamp, "%d %b %H:%M:%S", &local);
    PrintLine("[{}] [{}] {} {}", getpid(), fmt::ptr(reinterpret_cast<void*>(pthread_self())), stamp,
              message.substr(0, kMaxMessage));
}

}  // namespace tavimor
