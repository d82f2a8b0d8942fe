/*
 * Runs a non-blocking TCP server for framed messages from one poll loop. Serve waits on the
 * listener and the links, accepts clients, then has ServeLink read each socket, pass the complete
 * frames to the receiver and write out what is queued. Sending only appends to a link's buffer. A
 * link ends by having its socket reset, and Serve erases it after the walk, so the list never
 * shrinks while it is being iterated.
 */
#include "server/frame_server.h"

#include <lzo/lzo1x.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>

#include <cerrno>
#include <system_error>

#include "base/check.h"
#include "base/log.h"

namespace tavimor::server {
namespace {

constexpr size_t kCompressAbove = 1024;
constexpr size_t kSendBufferSize = 1 << 20;
constexpr int kOn = 1;

}  // namespace

Bytes MakeCompressedFrame(int id, ByteView body) {
    Bytes workspace(LZO1X_1_MEM_COMPRESS);
    Bytes packed(body.size() + body.size() / 16 + 67);  // LZO's worst case.
    // LZO does not check this capacity but overwrites it with the packed length, so the buffer
    // must have its worst-case size beforehand: 1767 bytes for a body of 1600.
    lzo_uint size = packed.size();
    TAVIMOR_CHECK(lzo_init() == LZO_E_OK);
    TAVIMOR_CHECK(lzo1x_1_compress(body.data(), body.size(), packed.data(), &size, workspace.data()) == LZO_E_OK);
    return MakeFrame(id, ByteView(packed).first(size), body.size());
}

Link::Link(FileDescriptor socket) : socket_(std::move(socket)), toClient_(kSendBufferSize), fromClient_(kMaxFrameSize) {
    setsockopt(socket_.Get(), IPPROTO_TCP, TCP_NODELAY, &kOn, sizeof kOn);
}

void Link::Send(const PacketInterface& answer) {
    Bytes body;
    const WireResult encoded = answer.snd(body);
    if (!encoded) return LogError("Not sent: {}", encoded.error);
    const int id = answer.get_id();
    // A body of exactly 1024 bytes still goes out plain; 1025 is the first size to be compressed.
    SendBytes(body.size() > kCompressAbove ? MakeCompressedFrame(id, body) : MakeFrame(id, body));
}

void Link::SendBytes(ByteView bytes) {
    // Only the socket goes here; the Link itself stays valid for a receiver that is still using
    // it.
    if (!toClient_.commit(bytes)) socket_ = {};  // The client has stopped reading.
}

FrameServer::FrameServer(uint16_t port, Receiver receiver)
    : receiver_(std::move(receiver)), listener_(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0)) {
    sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}, {}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    const int listener = listener_.Get();
    // The chain stops at the first failure, so errno belongs to that call. getsockname comes last
    // and overwrites the address with the bound port, which is how a request for port 0 learns the
    // real one.
    if (setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &kOn, sizeof kOn) != 0 || bind(listener, generic, size) != 0 ||
        listen(listener, SOMAXCONN) != 0 || getsockname(listener, generic, &size) != 0)
        throw std::system_error(errno, std::generic_category(), "cannot listen on port " + std::to_string(port));
    port_ = ntohs(address.sin_port);
}

void FrameServer::Serve(int waitMilliseconds) {
    WaitForWork(waitMilliseconds);
    AcceptClients();
    for (const auto& link : links_) ServeLink(*link);
    std::erase_if(links_, [](const auto& link) { return !link->IsOpen(); });
}

void FrameServer::WaitForWork(int milliseconds) const {
    std::vector<pollfd> sockets{{listener_.Get(), POLLIN, 0}};
    for (const auto& link : links_) {
        // Asking for POLLOUT with nothing to send would end every wait at once. A closing link
        // asks for it even when its queue is empty, so that ServeLink soon gets to hang up.
        const bool hasOutput = link->toClient_.length() > 0 || link->closing_;
        sockets.push_back({link->socket_.Get(), static_cast<short>(hasOutput ? POLLIN | POLLOUT : POLLIN), 0});
    }
    // The result goes unread, since the later steps try every socket anyway; a timeout or a signal
    // just leads to a pass with little to do.
    poll(sockets.data(), sockets.size(), milliseconds);
}

void FrameServer::AcceptClients() {
    // Takes all waiting clients, and ends when accept4 fails; on a blocking listener it would hang
    // here once the queue was empty.
    while (FileDescriptor client{accept4(listener_.Get(), nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC)})
        links_.push_back(std::make_unique<Link>(std::move(client)));
}

void FrameServer::ServeLink(Link& link) {
    // Even when this reports that the client is gone, the frames already buffered are still
    // handled below.
    const bool clientStays = link.fromClient_.recive(link.socket_.Get());
    while (const std::optional<Frame> request = Frame::At(link.fromClient_.peek())) {
        // The start of a frame stays in the buffer until a later pass has received the rest.
        if (!request->IsComplete()) break;
        ++link.framesReceived_;
        receiver_(link, *request);
        // Skipped only after the receiver returns, so the frame's bytes stay in place during the
        // call.
        link.fromClient_.skip(request->Size());
    }
    const bool usable = clientStays && link.toClient_.transmit(link.socket_.Get());
    if (!usable || (link.closing_ && link.toClient_.length() == 0)) link.socket_ = {};
}

}  // namespace tavimor::server
