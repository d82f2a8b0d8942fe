/*
 * Finds where a stored entry's bytes begin by following the zip records backwards: the end record
 * gives the central directory, the directory gives the entry's local record, and the bytes follow
 * that record. Each step yields an optional, and one that fails makes the later steps fail too, so
 * FindStoredEntry needs a single check at its end. Reads go through pread, which leaves the
 * descriptor's own position unmoved.
 */
#include "engine/system/zip_layout.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include "base/bytes.h"

namespace tavimor::engine {
namespace {

// The records of the zip format that lead from the file's end to an entry's bytes.
constexpr uint32_t kEndSignature = 0x06054b50;
constexpr uint32_t kDirectorySignature = 0x02014b50;
constexpr uint32_t kLocalSignature = 0x04034b50;
// This size and the two record sizes below cover only the fixed part; names, extra fields and
// comments of varying length follow it.
constexpr size_t kEndSize = 22;
// The comment's length is a 16-bit field, which bounds how far before the file's end the end
// record can lie.
constexpr size_t kLongestComment = 0xFFFF;
constexpr size_t kDirectoryRecordSize = 46;
constexpr size_t kLocalRecordSize = 30;
constexpr uint16_t kStored = 0;
constexpr uint16_t kEncrypted = 1;  // a bit of the flags
// A 32-bit field with this value says that the real one stands in a zip64 record.
constexpr uint32_t kZip64Mark = 0xFFFFFFFF;

std::optional<Bytes> ReadAt(int descriptor, uint64_t offset, size_t size) {
    Bytes bytes(size);
    // A short read, as at the end of the file, counts as failure, so callers get exactly the size
    // they asked for or nothing.
    return pread(descriptor, bytes.data(), size, static_cast<off_t>(offset)) == static_cast<ssize_t>(size)
               ? std::optional(std::move(bytes))
               : std::nullopt;
}

// The offset and length of the central directory, from the end record, which may be followed by a comment.
std::optional<StoredSpan> FindDirectory(int descriptor) {
    struct stat status {};
    if (fstat(descriptor, &status) != 0 || static_cast<uint64_t>(status.st_size) < kEndSize) return std::nullopt;
    const uint64_t length = static_cast<uint64_t>(status.st_size);
    // A file of 1,000,000 bytes has its last 65,557 read, from offset 934,443; a file shorter than
    // that is read whole.
    const size_t tail = static_cast<size_t>(std::min<uint64_t>(length, kEndSize + kLongestComment));
    const std::optional<Bytes> bytes = ReadAt(descriptor, length - tail, tail);
    if (!bytes) return std::nullopt;
    // The search runs from the last place where a whole end record fits down to 0, so the match
    // nearest the file's end is taken. Testing before decrementing lets the unsigned index reach 0
    // without wrapping; for a tail of 22 bytes only 0 is tried.
    for (size_t at = tail - kEndSize + 1; at-- > 0;) {
        if (LoadValue<uint32_t>(&(*bytes)[at]) != kEndSignature) continue;
        const uint32_t size = LoadValue<uint32_t>(&(*bytes)[at + 12]);
        const uint32_t offset = LoadValue<uint32_t>(&(*bytes)[at + 16]);
        // The sum is made in 64 bits, since two 32-bit values could wrap and seem to fit in the
        // file.
        if (size == kZip64Mark || offset == kZip64Mark || uint64_t{offset} + size > length) return std::nullopt;
        return StoredSpan{offset, size};
    }
    return std::nullopt;
}

// The local record's offset of the named entry, where it is stored undeflated and unencrypted, with its size.
std::optional<StoredSpan> FindInDirectory(ByteView directory, std::string_view name) {
    for (size_t at = 0; at + kDirectoryRecordSize <= directory.size();) {
        const uint8_t* record = directory.data() + at;
        // Without the signature there is no telling where the next record starts, so the search
        // ends.
        if (LoadValue<uint32_t>(record) != kDirectorySignature) return std::nullopt;
        const size_t nameLength = LoadValue<uint16_t>(record + 28);
        // Offsets 28, 30 and 32 hold the lengths of the name, the extra field and the comment. A
        // record at 0 with a name of 9 bytes and neither of the others puts the next one at 55.
        // The bound is checked before the name is read, which keeps the subspan inside the
        // directory.
        const size_t next = at + kDirectoryRecordSize + nameLength + LoadValue<uint16_t>(record + 30) +
                            LoadValue<uint16_t>(record + 32);
        if (next > directory.size()) return std::nullopt;
        if (AsText(directory.subspan(at + kDirectoryRecordSize, nameLength)) == name) {
            const uint32_t checksum = LoadValue<uint32_t>(record + 16);
            const uint32_t packed = LoadValue<uint32_t>(record + 20);
            const uint32_t size = LoadValue<uint32_t>(record + 24);
            const uint32_t local = LoadValue<uint32_t>(record + 42);
            const bool plain =
                LoadValue<uint16_t>(record + 10) == kStored && !(LoadValue<uint16_t>(record + 8) & kEncrypted);
            // The first record of that name decides: if it is unsuitable, the search does not go
            // on to a later one. Stored bytes take the same room packed and unpacked, so differing
            // sizes contradict the method.
            if (!plain || packed != size || size == kZip64Mark || local == kZip64Mark) return std::nullopt;
            return StoredSpan{local, size, checksum};
        }
        at = next;
    }
    return std::nullopt;
}

}  // namespace

std::optional<StoredSpan> FindStoredEntry(int descriptor, std::string_view name) {
    const std::optional<StoredSpan> directory = FindDirectory(descriptor);
    const std::optional<Bytes> records =
        directory ? ReadAt(descriptor, directory->offset, directory->size) : std::nullopt;
    const std::optional<StoredSpan> entry = records ? FindInDirectory(*records, name) : std::nullopt;
    const std::optional<Bytes> local = entry ? ReadAt(descriptor, entry->offset, kLocalRecordSize) : std::nullopt;
    if (!local || LoadValue<uint32_t>(local->data()) != kLocalSignature) return std::nullopt;
    // The lengths are taken from the local record because its extra field may differ from the
    // directory's. A local record at 1000 with a name of 9 and an extra field of 3 bytes puts the
    // data at 1042.
    const uint64_t start = entry->offset + kLocalRecordSize + LoadValue<uint16_t>(local->data() + 26) +
                           LoadValue<uint16_t>(local->data() + 28);
    return StoredSpan{start, entry->size, entry->checksum};
}

}  // namespace tavimor::engine
