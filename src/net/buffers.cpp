/*
 * Queues bytes in a fixed block on their way to and from a non-blocking socket. The bytes held lie
 * between read_ and write_: skip advances the first, Grow the second, and Room moves them to the
 * front.
 */
#include "net/buffers.h"

#include <sys/socket.h>

#include <algorithm>
#include <cerrno>

#include "base/check.h"

namespace tavimor {

void ByteQueue::skip(size_t count) {
    TAVIMOR_CHECK(count <= length());
    read_ += count;
}

std::span<uint8_t> ByteQueue::Room() {
    // In a block of 10 with read_ 4 and write_ 9, five bytes move to the front and five are free.
    if (read_ > 0) {
        std::memmove(block_.data(), block_.data() + read_, length());
        write_ -= read_;
        read_ = 0;
    }
    return std::span(block_).subspan(write_);
}

bool kiv_send_buffer::commit(ByteView bytes) {
    const std::span<uint8_t> room = Room();
    if (bytes.size() > room.size()) return false;
    std::copy(bytes.begin(), bytes.end(), room.begin());
    Grow(bytes.size());
    return true;
}

bool kiv_send_buffer::transmit(int socket) {
    while (length() > 0) {
        const ssize_t sent = send(socket, peek().data(), length(), MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR) continue;
        // EAGAIN means that the socket is full for now; the rest stays queued.
        if (sent <= 0) return sent < 0 && errno == EAGAIN;
        skip(static_cast<size_t>(sent));
    }
    return true;
}

bool kiv_recv_buffer::recive(int socket) {
    // A full block must end the loop, since receiving into no space returns 0, like a closed link.
    for (std::span<uint8_t> room = Room(); !room.empty(); room = Room()) {
        const ssize_t received = recv(socket, room.data(), room.size(), MSG_NOSIGNAL);
        if (received < 0 && errno == EINTR) continue;
        if (received <= 0) return received < 0 && errno == EAGAIN;
        Grow(static_cast<size_t>(received));
    }
    return true;
}

}  // namespace tavimor
