/*
 * A descriptor has one owner at a time: a move or Release leaves -1 behind, which the destructor
 * skips, so each is closed once.
 */
#pragma once

#include <unistd.h>

#include <utility>

namespace tavimor {

// Owns an open file or socket.
class FileDescriptor {
public:
    FileDescriptor() = default;
    explicit FileDescriptor(int descriptor) : descriptor_(descriptor) {}
    FileDescriptor(FileDescriptor&& other) noexcept : descriptor_(other.Release()) {}
    // The parameter takes the old descriptor in the swap and closes it when destroyed.
    FileDescriptor& operator=(FileDescriptor other) noexcept {
        std::swap(descriptor_, other.descriptor_);
        return *this;
    }
    ~FileDescriptor() {
        if (*this) close(descriptor_);
    }

    explicit operator bool() const { return descriptor_ >= 0; }
    int Get() const { return descriptor_; }
    int Release() { return std::exchange(descriptor_, -1); }

private:
    int descriptor_ = -1;
};

}  // namespace tavimor
