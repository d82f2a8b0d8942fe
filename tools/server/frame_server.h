#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "base/file_descriptor.h"
#include "net/buffers.h"
#include "net/frame.h"

// The server's end of the game protocol, on loopback only. It works only inside Serve, on the caller's thread.
namespace tavimor::server {

Bytes MakeCompressedFrame(int id, ByteView body);

// One client's connection.
class Link {
public:
    explicit Link(FileDescriptor socket);

    // A long body is compressed, as the real server does.
    void Send(const PacketInterface& answer);
    void SendBytes(ByteView bytes);
    // Hangs up once what is queued has left.
    void Close() { closing_ = true; }

    bool IsOpen() const { return static_cast<bool>(socket_); }
    size_t FramesReceived() const { return framesReceived_; }

private:
    friend class FrameServer;

    FileDescriptor socket_;
    kiv_send_buffer toClient_;
    kiv_recv_buffer fromClient_;
    size_t framesReceived_ = 0;
    bool closing_ = false;
};

class FrameServer {
public:
    using Receiver = std::function<void(Link& link, const Frame& request)>;

    // Port 0 picks a free one. Throws std::system_error when the port cannot be had.
    FrameServer(uint16_t port, Receiver receiver);

    uint16_t Port() const { return port_; }
    // The client that connected last; null when it is gone. Good until the next Serve.
    Link* NewestLink() { return links_.empty() ? nullptr : links_.back().get(); }

    // Waits at most that long for something to do, then accepts, receives and sends what it can.
    void Serve(int waitMilliseconds);

private:
    void WaitForWork(int milliseconds) const;
    void AcceptClients();
    void ServeLink(Link& link);

    Receiver receiver_;
    FileDescriptor listener_;
    uint16_t port_ = 0;
    std::vector<std::unique_ptr<Link>> links_;
};

}  // namespace tavimor::server
