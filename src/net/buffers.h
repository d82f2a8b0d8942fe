#pragma once

#include <cstddef>

#include "base/bytes.h"

// The byte queues on either side of a non-blocking socket. What they hold is contiguous, so a frame is decoded where
// it lies.
namespace tavimor {

class ByteQueue {
public:
    explicit ByteQueue(size_t capacity) : block_(capacity) {}

    // Valid until more bytes are added.
    ByteView peek() const { return ByteView(block_).subspan(read_, length()); }
    size_t length() const { return write_ - read_; }
    // Drops bytes that are held.
    void skip(size_t count);
    void clear() { read_ = write_ = 0; }

protected:
    // All the free space, in one piece behind the bytes held.
    std::span<uint8_t> Room();
    void Grow(size_t count) { write_ += count; }

private:
    Bytes block_;
    size_t read_ = 0;
    size_t write_ = 0;
};

class kiv_send_buffer : public ByteQueue {
public:
    using ByteQueue::ByteQueue;

    // Appends all of the bytes or, when they do not fit, none.
    [[nodiscard]] bool commit(ByteView bytes);
    // Sends as much as the socket takes. False when the link is broken.
    [[nodiscard]] bool transmit(int socket);
};

class kiv_recv_buffer : public ByteQueue {
public:
    using ByteQueue::ByteQueue;

    // Reads as much as has arrived and fits. False when the link has ended; what came before the end is kept.
    [[nodiscard]] bool recive(int socket);
};

}  // namespace tavimor
