#include "net/socket.h"

#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <cerrno>
#include <optional>
#include <system_error>

#include "base/bytes.h"

namespace tavimor {
namespace {

ConnectResult Failed(const std::string& step) {
    const int number = errno;
    return {{}, number, step + ": " + std::generic_category().message(number)};
}

std::optional<sockaddr_in> Resolve(const ServerAddress& server) {
    addrinfo wanted{};
    wanted.ai_family = AF_INET;
    wanted.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(server.host.c_str(), nullptr, &wanted, &found) != 0) return std::nullopt;
    auto address = LoadValue<sockaddr_in>(reinterpret_cast<const uint8_t*>(found->ai_addr));
    freeaddrinfo(found);
    address.sin_port = htons(server.port);
    return address;
}

template <class Value>
bool SetOption(int socket, int option, const Value& value) {
    return setsockopt(socket, SOL_SOCKET, option, &value, sizeof value) == 0;
}

bool ConnectThroughSignals(int socket, const sockaddr_in& address) {
    while (connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        if (errno != EINTR) return errno == EISCONN;
    }
    return true;
}

}  // namespace

ConnectResult kivTcpConnect(const ServerAddress& server) {
    const std::optional<sockaddr_in> address = Resolve(server);
    if (!address) return {{}, 0, "can't resolve: " + server.host};

    FileDescriptor link(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (!link) return Failed("creating socket");
    if (!SetOption(link.Get(), SO_REUSEADDR, 1)) return Failed("setsockopt SO_REUSEADDR");
    if (!SetOption(link.Get(), SO_LINGER, linger{})) return Failed("setsockopt SO_LINGER");
    if (!ConnectThroughSignals(link.Get(), *address)) return Failed("connect");
    if (fcntl(link.Get(), F_SETFL, O_NONBLOCK) != 0) {
        ConnectResult result = Failed("fcntl(F_SETFL,O_NONBLOCK)");
        result.connected = true;
        return result;
    }
    return {std::move(link)};
}

}  // namespace tavimor
