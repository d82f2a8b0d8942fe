#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/file_descriptor.h"

namespace tavimor {

struct ServerAddress {
    std::string host;  // A dotted IPv4 address or a name.
    uint16_t port = 0;
};

struct ConnectResult {
    FileDescriptor socket;
    // Why there is no socket: the system's error number, 0 when a name could not be resolved, and a text that
    // names the step.
    int errorNumber = 0;
    std::string error;
    bool connected = false;  // a socket was connected, but could not be made non-blocking
};

// Resolves and connects, blocking until the system gives up. The socket that comes back is non-blocking.
ConnectResult kivTcpConnect(const ServerAddress& server);

// One line on standard output, stamped with the process, the calling thread and the local time; for the connect
// thread, which reports there rather than in the game's log.
void ioInnerLog(std::string_view message);

}  // namespace tavimor
