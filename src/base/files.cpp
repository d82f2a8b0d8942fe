#include "base/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "base/file_descriptor.h"
#include "base/file_replacement.h"

namespace tavimor {
namespace {

// Repeats a read or write until all of the bytes have moved.
template <class Byte>
bool TransferAll(auto transfer, int descriptor, std::span<Byte> bytes) {
    while (!bytes.empty()) {
        const ssize_t moved = transfer(descriptor, bytes.data(), bytes.size());
        if (moved < 0 && errno == EINTR) continue;
        if (moved <= 0) return false;
        bytes = bytes.subspan(static_cast<size_t>(moved));
    }
    return true;
}

}  // namespace

std::optional<Bytes> ReadFile(const std::string& path) {
    const FileDescriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    struct stat status {};
    if (!file || fstat(file.Get(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    Bytes content(static_cast<size_t>(status.st_size));
    if (!TransferAll(read, file.Get(), std::span(content))) return std::nullopt;
    return content;
}

std::optional<std::string> ReadTextFile(const std::string& path) {
    const std::optional<Bytes> content = ReadFile(path);
    if (!content) return std::nullopt;
    return std::string(AsText(*content));
}

FileReplacement::FileReplacement(std::string path, FileAccess access)
    : path_(std::move(path)),
      aside_(path_ + ".new-XXXXXX"),
      file_(mkostemp(aside_.data(), O_CLOEXEC)),
      intact_(file_ && fchmod(file_.Get(), access == FileAccess::OwnerOnly ? 0600 : 0644) == 0) {}

FileReplacement::~FileReplacement() {
    if (file_) RemoveFile(aside_);
}

bool FileReplacement::Write(ByteView piece) {
    intact_ = intact_ && TransferAll(write, file_.Get(), piece);
    return intact_;
}

bool FileReplacement::Commit() {
    if (!intact_ || fsync(file_.Get()) != 0 || std::rename(aside_.c_str(), path_.c_str()) != 0) return false;
    file_ = FileDescriptor();
    return true;
}

bool ReplaceFile(const std::string& path, ByteView content, FileAccess access) {
    FileReplacement file(path, access);
    return file.Write(content) && file.Commit();
}

bool ReplaceFile(const std::string& path, std::string_view content, FileAccess access) {
    return ReplaceFile(path, AsBytes(content), access);
}

bool FileExists(const std::string& path) {
    struct stat status {};
    return stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

bool RemoveFile(const std::string& path) { return unlink(path.c_str()) == 0 || errno == ENOENT; }

bool CreateFolders(const std::string& path) {
    std::error_code ignored;
    std::filesystem::create_directories(path, ignored);
    return std::filesystem::is_directory(path, ignored);
}

std::string ParentFolder(std::string_view path) { return std::string(path.substr(0, path.rfind('/') + 1)); }

}  // namespace tavimor
