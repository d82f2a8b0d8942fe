#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "base/bytes.h"
#include "base/file_descriptor.h"
#include "pack/leftovers.h"
#include "pack/packer.h"

namespace tavimor::pack {

// Where the staging folder is made, as the system's other tools find it.
std::string TemporaryFolder();

// The system's reason for the latest failure, or the library's where the system gave none.
std::string ReasonOf(std::string_view library);

// What an entry of the package is read from: a file, by its path, or a piece that the staging holds, by its key.
struct EntrySource {
    std::string path;
    uint64_t size = 0;
    uint32_t modified = 0;  // the time of the file that it is made from
};

// Holds what the package and the archive are made from until both are written: the pieces of the package, one after
// another in a file of pieces, as a file of its own for each would cost more to make and remove than to write, and
// the files of the archive. It holds files only, so that a stop can empty it.
class Staging {
public:
    Staging();
    Staging(const Staging&) = delete;
    ~Staging();

    // All may be called on any thread.

    // A path for a file of the staging.
    std::string NewPath();

    // A file for the archive, whose time is `modified`, that of what it is made from, so that two packs of one folder
    // are the same.
    std::string Write(ByteView content, uint32_t modified);

    // A piece for the package; or, where no file of pieces can take it, a file of its own, which the package reads as
    // any other.
    EntrySource Hold(ByteView content, uint32_t modified);

    // The piece whose key is the path, if it is one's.
    std::optional<EntrySource> PieceAt(const std::string& path) const;

    // Reads the piece, once, and gives its room back. Nothing, with errno set, where it cannot be read.
    std::optional<Bytes> Take(const EntrySource& piece) const;

    // For what could not be written here, which names the folder that holds it, as the folder itself is gone by the
    // time that the message is read.
    static PackError Fault(std::string_view reason);

private:
    // Pieces are written on every thread, and a file is written by one at a time, so they are spread over several.
    static constexpr int kPieceFiles = 16;
    struct PieceFile {
        FileDescriptor file;
        std::atomic<uint64_t> end = 0;
    };
    struct Place {
        int file;
        uint64_t offset;
        uint64_t size;
        uint32_t modified;
    };

    std::string folder_ = TemporaryFolder() + "/tavimor-pack-XXXXXX";
    Leftover leftover_;
    PieceFile pieceFiles_[kPieceFiles];
    std::atomic<int> count_ = 0;
    mutable std::mutex lock_;
    std::unordered_map<std::string, Place> placed_;  // by key
};

}  // namespace tavimor::pack
