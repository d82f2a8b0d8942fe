/*
 * Lets readers follow a file that is still being written. The writer announces the shape and how
 * far it has got, and readers sleep on one condition variable until what they need is there or the
 * file fails. The file's bytes go through the disk; only the progress is shared here, under one
 * mutex.
 */
#include "pack/growing_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "base/file_descriptor.h"
#include "crypto/digest.h"

namespace tavimor::pack {
namespace {

// What the digest reads at once.
constexpr size_t kPiece = 1 << 20;

}  // namespace

void GrowingFile::Know(Shape shape) {
    {
        const std::scoped_lock lock(lock_);
        shape_ = shape;
    }
    changed_.notify_all();
}

void GrowingFile::Written(uint64_t end) {
    bool awaited = false;
    {
        const std::scoped_lock lock(lock_);
        // The maximum keeps a lower end told late from taking back what readers were already
        // promised.
        written_ = std::max(written_, end);
        awaited = written_ >= awaited_;
        // Everyone is woken, and whoever still lacks bytes enters its end again: with waits for
        // 100 and 200, an end of 150 frees the first, and the second sets the mark back to 200.
        if (awaited) awaited_ = UINT64_MAX;
    }
    if (awaited) changed_.notify_all();
}

void GrowingFile::Finish(Shape whole) {
    {
        const std::scoped_lock lock(lock_);
        if (!shape_) shape_ = whole;
        // No end lies above this, so no later wait sleeps.
        written_ = UINT64_MAX;
    }
    changed_.notify_all();
}

void GrowingFile::Fail() {
    {
        const std::scoped_lock lock(lock_);
        failed_ = true;
    }
    changed_.notify_all();
}

std::optional<GrowingFile::Shape> GrowingFile::WaitForShape() const {
    std::unique_lock lock(lock_);
    changed_.wait(lock, [&] { return failed_ || shape_; });
    return failed_ ? std::nullopt : shape_;
}

bool GrowingFile::WaitFor(uint64_t end) const {
    std::unique_lock lock(lock_);
    while (!failed_ && written_ < end) {
        // Set under the lock that the wait releases, so the writer cannot pass this end unnoticed
        // in between.
        awaited_ = std::min(awaited_, end);
        changed_.wait(lock);
    }
    return !failed_;
}

bool GrowingFile::Read(int descriptor, uint64_t at, std::span<uint8_t> bytes) const {
    if (!WaitFor(at + bytes.size())) return false;
    while (!bytes.empty()) {
        const ssize_t read = pread(descriptor, bytes.data(), bytes.size(), static_cast<off_t>(at));
        if (read < 0 && errno == EINTR) continue;
        // Zero is the end of the file, which here means that it is shorter than was told.
        if (read <= 0) return false;
        bytes = bytes.subspan(static_cast<size_t>(read));
        at += static_cast<uint64_t>(read);
    }
    return true;
}

std::string DigestWhileWritten(const GrowingFile& file) {
    const std::optional<GrowingFile::Shape> shape = file.WaitForShape();
    const FileDescriptor descriptor(open(file.Path().c_str(), O_RDONLY | O_CLOEXEC));
    if (!shape || !descriptor) return {};
    StreamDigest digest;
    Bytes piece(kPiece);
    // A size of 2.5 MiB is read as 1, 1 and 0.5 MiB; the step past the size then ends the loop.
    for (uint64_t at = 0; at < shape->size; at += piece.size()) {
        const std::span<uint8_t> bytes = std::span(piece).first(std::min<uint64_t>(piece.size(), shape->size - at));
        if (!file.Read(descriptor.Get(), at, bytes)) return {};
        digest.Add(bytes);
    }
    return digest.Finish();
}

}  // namespace tavimor::pack
