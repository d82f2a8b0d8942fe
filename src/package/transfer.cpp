#include "package/transfer.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>

#include "package/errors.h"

namespace tavimor {
namespace {

PackageProgressCallback g_callbackfp;
size_t g_callbackSize = 0;
std::optional<uint32_t> g_gluetime;

PackageResult TransferError(TransferDirection direction) {
    if (errno == EACCES) return PackageResult::PermissionDenied;
    if (direction == TransferDirection::Reading) return PackageResult::ReadError;
    return errno == ENOSPC ? PackageResult::DiskFull : PackageResult::SaveError;
}

PackageResult OpenError(OpenMode mode) {
    if (errno == ENOENT) return PackageResult::FileNotFound;
    if (errno == EEXIST) return PackageResult::AlreadyExists;
    return errno == EACCES && mode == OpenMode::CreateOrTruncate ? PackageResult::ReadOnlyFile
                                                                 : PackageResult::OpenError;
}

bool FileTimeError() { return pkg_error(errno == ENOENT ? PackageResult::FileNotFound : PackageResult::NoFileTime); }

// `move` takes the bytes done so far and a count, and answers as read and write do.
bool MoveInChunks(TransferDirection direction, Transfer transfer, size_t total, auto move) {
    const size_t chunk = g_callbackfp && g_callbackSize ? g_callbackSize : total;
    for (size_t done = 0; done < total;) {
        if (!ReportProgress(direction, transfer, done, total)) return false;
        errno = 0;
        const ssize_t moved = move(done, std::min(chunk, total - done));
        if (moved <= 0 && errno != EINTR) return pkg_error(TransferError(direction));
        if (moved > 0) done += static_cast<size_t>(moved);
    }
    return ReportProgress(direction, transfer, total, total);
}

}  // namespace

void pkg_enable_callback(PackageProgressCallback callback, size_t chunkSize) {
    g_callbackfp = std::move(callback);
    g_callbackSize = chunkSize;
}

void pkg_disable_callback() { g_callbackfp = nullptr; }

bool ReportProgress(TransferDirection direction, Transfer transfer, size_t done, size_t total) {
    return !g_callbackfp || g_callbackfp(direction, transfer, done, total) || pkg_error(PackageResult::Canceled);
}

FileDescriptor pkg_open(const std::string& path, OpenMode mode) {
    const int creation = O_RDWR | O_CREAT | (mode == OpenMode::CreateNew ? O_EXCL : O_TRUNC);
    FileDescriptor file(open(path.c_str(), O_CLOEXEC | (mode == OpenMode::Read ? O_RDONLY : creation), 0644));
    if (!file) pkg_error(OpenError(mode));
    return file;
}

uint64_t FileLength(int descriptor) {
    struct stat status {};
    return fstat(descriptor, &status) == 0 ? static_cast<uint64_t>(status.st_size) : 0;
}

bool pkg_read(int descriptor, uint64_t position, std::span<uint8_t> buffer, Transfer transfer) {
    return MoveInChunks(TransferDirection::Reading, transfer, buffer.size(), [&](size_t done, size_t count) {
        return pread(descriptor, &buffer[done], count, static_cast<off_t>(position + done));
    });
}

bool pkg_write(int descriptor, uint64_t position, ByteView buffer, Transfer transfer) {
    return MoveInChunks(TransferDirection::Writing, transfer, buffer.size(), [&](size_t done, size_t count) {
        return pwrite(descriptor, &buffer[done], count, static_cast<off_t>(position + done));
    });
}

bool pkg_flush(int descriptor) {
    return fsync(descriptor) == 0 || pkg_error(TransferError(TransferDirection::Writing));
}

void pkg_enable_gluetime(uint32_t time) { g_gluetime = time; }

void pkg_disable_gluetime() { g_gluetime.reset(); }

std::optional<uint32_t> pkg_get_filetime(const std::string& path) {
    struct stat status {};
    if (stat(path.c_str(), &status) == 0) return g_gluetime.value_or(static_cast<uint32_t>(status.st_mtime));
    FileTimeError();
    return std::nullopt;
}

bool pkg_set_filetime(const std::string& path, uint32_t time) {
    const timespec accessAndModification[] = {{0, UTIME_OMIT}, {time, 0}};
    return utimensat(AT_FDCWD, path.c_str(), accessAndModification, 0) == 0 || FileTimeError();
}

}  // namespace tavimor
