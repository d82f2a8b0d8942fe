#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <span>
#include <string>

#include "base/bytes.h"

namespace tavimor::pack {

// A file that is written once from its start to its end, as the package is, and read while it grows: by the digest and
// by the archive, which then wait only for what is not yet written.
class GrowingFile {
public:
    struct Shape {
        uint64_t size;
        uint32_t modified;
    };

    explicit GrowingFile(std::string path) : path_(std::move(path)) {}
    GrowingFile(const GrowingFile&) = delete;

    const std::string& Path() const { return path_; }

    // For the writer, on any thread.
    void Know(Shape shape);
    // The file holds its bytes up to `end` now.
    void Written(uint64_t end);
    // It is written whole, and is as `whole` says where nothing was known of it before, as of a package with nothing in
    // it to plan.
    void Finish(Shape whole);
    // It will not be written whole; every wait ends.
    void Fail();

    // What the file will be, once it is known; nothing where it fails before.
    std::optional<Shape> WaitForShape() const;
    // Whether the bytes up to `end` are written, once they are; false where the file fails first.
    bool WaitFor(uint64_t end) const;
    // Reads the bytes from `at` on into `bytes`, once they are written; false where the file fails first or they
    // cannot be read.
    bool Read(int descriptor, uint64_t at, std::span<uint8_t> bytes) const;

private:
    const std::string path_;
    mutable std::mutex lock_;
    mutable std::condition_variable changed_;
    std::optional<Shape> shape_;
    uint64_t written_ = 0;
    // The least of what the readers wait for, so that the writer, which tells of each entity it writes, wakes them
    // only once they may go on.
    mutable uint64_t awaited_ = UINT64_MAX;
    bool failed_ = false;
};

// The file's MD5 digest in lower-case hex, worked out as it is written; empty where it fails.
std::string DigestWhileWritten(const GrowingFile& file);

}  // namespace tavimor::pack
