#pragma once

#include <memory>
#include <string>

#include "net/buffers.h"
#include "net/socket.h"

namespace tavimor {

enum class NetworkState { None = -1, Connecting, Connected };

// The client's one TCP connection; it knows bytes, not frames. Each attempt blocks on a thread of its own. Everything
// else, and every call here, happens on the main thread and never waits.
class Connector {
public:
    // Also makes the process outlive a peer that hangs up, whatever socket it happened on.
    explicit Connector(size_t bufferSize);

    // Drops the current link with its buffered bytes and starts an attempt. False, with the reason, when no thread can
    // be started.
    [[nodiscard]] bool connect(const ServerAddress& server, std::string& error);
    // Looks after the attempt, and takes its socket over once it has one.
    NetworkState chk_connect();
    // Also abandons an attempt that is under way.
    void disconnect();

    // Bytes may be queued while the attempt runs; they leave with the first tick.
    [[nodiscard]] bool send_msg(ByteView frame) { return sendBuffer_.commit(frame); }
    // Sends and receives. False when the link was already gone; the bytes received before that stay readable.
    bool tick();
    ByteQueue& received() { return receiveBuffer_; }

private:
    struct Attempt;

    static void LogFailure(const Attempt& attempt);

    std::shared_ptr<Attempt> attempt_;
    FileDescriptor socket_;
    kiv_send_buffer sendBuffer_;
    kiv_recv_buffer receiveBuffer_;
};

}  // namespace tavimor
