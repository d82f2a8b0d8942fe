/*
 * Reads entries of a zip file through libzip. The three ways to take an entry, into memory, into a
 * file or into a descriptor, share readPieces and differ only in the function that receives each
 * piece. That function can stop the reading by answering false, and a piece is valid only during
 * its call, because the buffer is reused.
 */
#include "engine/system/zip_archive.h"

#include <unistd.h>
#include <zip.h>

#include "base/file_replacement.h"
#include "base/log.h"

namespace tavimor::engine {
namespace {

// Hands the entry to `take` piece by piece, for as long as that answers true. Reads to the end instead of trusting the
// declared size; reaching the end also verifies the checksum.
bool readPieces(zip* archive, const std::string& entry, auto take) {
    zip_stat_t info;
    // An archive that did not open and an entry that is missing both end here without a log line;
    // damage found later is logged.
    if (!archive || zip_stat(archive, entry.c_str(), ZIP_FL_ENC_RAW, &info) != 0) return false;

    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(archive, info.index, 0), zip_fclose);
    uint8_t piece[32 * 1024];
    // The loop goes on at total == info.size because only a further read that returns 0 confirms
    // the end. For a declared size of 10, reads of 10 and then 0 succeed; a 0 after 7 bytes breaks
    // out as damage, and so does a total of 11.
    for (uint64_t total = 0; file && total <= info.size;) {
        const zip_int64_t count = zip_fread(file.get(), piece, sizeof piece);
        if (count == 0 && total == info.size) return true;
        if (count <= 0) break;
        // The receiver failed here, not the archive, so the entry is not reported as damaged.
        if (!take(ByteView(piece, static_cast<size_t>(count)))) return false;
        total += static_cast<uint64_t>(count);
    }
    LogError("The archive entry {} is damaged", entry);
    return false;
}

}  // namespace

// zip_discard closes the archive without trying to write changes back, which suits one opened
// read-only.
void ZipArchive::Closer::operator()(zip* archive) const { zip_discard(archive); }

ZipArchive::ZipArchive(const std::string& path) : archive_(zip_open(path.c_str(), ZIP_RDONLY, nullptr)) {}

std::optional<Bytes> ZipArchive::read(const std::string& entry) const {
    Bytes content;
    const bool whole = readPieces(archive_.get(), entry, [&](ByteView piece) {
        Append(content, piece);
        return true;
    });
    return whole ? std::optional(std::move(content)) : std::nullopt;
}

bool ZipArchive::extract(const std::string& entry, const std::string& path) const {
    FileReplacement file(path);
    // Commit runs only after the whole entry was read and written, so a damaged entry never
    // replaces the file at the path.
    return readPieces(archive_.get(), entry, [&](ByteView piece) { return file.Write(piece); }) && file.Commit();
}

bool ZipArchive::writeTo(const std::string& entry, int descriptor) const {
    return readPieces(archive_.get(), entry, [&](ByteView piece) {
        // write may take fewer bytes than it is offered, so the piece shrinks by what was written
        // until nothing is left.
        for (ssize_t written; !piece.empty(); piece = piece.subspan(static_cast<size_t>(written))) {
            if ((written = write(descriptor, piece.data(), piece.size())) <= 0) return false;
        }
        return true;
    });
}

std::vector<std::string> ZipArchive::entries() const {
    std::vector<std::string> names;
    const zip_int64_t count = archive_ ? zip_get_num_entries(archive_.get(), 0) : 0;
    for (zip_int64_t index = 0; index < count; ++index) {
        // Names come back raw, in the same form that readPieces looks them up, so they can be
        // passed to read as they are.
        if (const char* name = zip_get_name(archive_.get(), index, ZIP_FL_ENC_RAW)) names.emplace_back(name);
    }
    return names;
}

}  // namespace tavimor::engine
