#pragma once

#include <cstdint>
#include <string>

#include "base/file_descriptor.h"

namespace tavimor {

struct ServerAddress {
    std::string host;  // A dotted IPv4 address or a name.
    uint16_t port = 0;
};

struct ConnectResult {
    FileDescriptor socket;
    std::string error;  // Why there is no socket.
};

// Resolves and connects, blocking until the system gives up. The socket that comes back is non-blocking.
ConnectResult kivTcpConnect(const ServerAddress& server);

}  // namespace tavimor
