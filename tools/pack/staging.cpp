#include "pack/staging.h"

#include <fcntl.h>
#include <fmt/format.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "package/errors.h"
#include "package/transfer.h"

namespace tavimor::pack {

std::string TemporaryFolder() {
    const char* const folder = std::getenv("TMPDIR");
    return folder && *folder ? folder : "/tmp";
}

std::string ReasonOf(std::string_view library) { return errno ? std::strerror(errno) : std::string(library); }

Staging::Staging() {
    const HeldSignals held;
    const auto fault = [] {
        return PackError(fmt::format("{}: cannot hold the staging folder (set TMPDIR to another folder): {}",
                                     TemporaryFolder(), std::strerror(errno)));
    };
    if (!mkdtemp(folder_.data())) throw fault();
    leftover_.Record(folder_, Leftover::Kind::FolderOfFiles);
    for (int file = 0; file < kPieceFiles; ++file) {
        pieceFiles_[file].file = pkg_open(fmt::format("{}/pieces {}", folder_, file), OpenMode::CreateNew);
        if (pieceFiles_[file].file) continue;
        const PackError error = fault();
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
        throw error;
    }
}

Staging::~Staging() {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

std::string Staging::NewPath() { return fmt::format("{}/{}", folder_, ++count_); }

std::string Staging::Write(ByteView content, uint32_t modified) {
    std::string path = NewPath();
    const FileDescriptor file = pkg_open(path, OpenMode::CreateNew);
    if (!file || !pkg_write(file.Get(), 0, content, {TransferKind::Entity, path}) || !pkg_set_filetime(path, modified))
        throw Fault(ReasonOf(pkg_error_to_str(g_pkgError)));
    return path;
}

EntrySource Staging::Hold(ByteView content, uint32_t modified) {
    // A key that no file of the folder has, as the archive's files are numbered alike.
    const int number = ++count_;
    EntrySource piece{fmt::format("{}/piece {}", folder_, number), content.size(), modified};
    const int file = number % kPieceFiles;
    const uint64_t offset = pieceFiles_[file].end.fetch_add(content.size());
    // The pieces of one file together may pass a limit on the size of each file, as `ulimit -f` sets, which each piece
    // alone stays within; a piece that its file cannot take is then written as a file of its own, which fails only
    // where the piece itself cannot be held, and the package, larger than any, names the limit once.
    if (!pkg_write(pieceFiles_[file].file.Get(), offset, content, {TransferKind::Entity, piece.path}))
        return EntrySource{Write(content, modified), content.size(), modified};
    const std::scoped_lock lock(lock_);
    placed_.emplace(piece.path, Place{file, offset, content.size(), modified});
    return piece;
}

std::optional<EntrySource> Staging::PieceAt(const std::string& path) const {
    const std::scoped_lock lock(lock_);
    const auto found = placed_.find(path);
    if (found == placed_.end()) return std::nullopt;
    return EntrySource{path, found->second.size, found->second.modified};
}

std::optional<Bytes> Staging::Take(const EntrySource& piece) const {
    Place place{};
    {
        const std::scoped_lock lock(lock_);
        place = placed_.at(piece.path);
    }
    const int file = pieceFiles_[place.file].file.Get();
    Bytes bytes(piece.size);
    errno = 0;
    if (!pkg_read(file, place.offset, bytes, {TransferKind::Entity, piece.path})) return std::nullopt;
    // The disk's room, where its file system can give a part of a file back; nothing is lost where it cannot.
    fallocate(file, FALLOC_FL_PUNCH_HOLE | FALLOC_FL_KEEP_SIZE, static_cast<off_t>(place.offset),
              static_cast<off_t>(piece.size));
    return bytes;
}

PackError Staging::Fault(std::string_view reason) {
    return PackError(
        fmt::format("{}: cannot hold what is packed (set TMPDIR to another folder): {}", TemporaryFolder(), reason));
}

}  // namespace tavimor::pack
