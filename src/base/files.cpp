#include "base/files.h"

#include <fcntl.h>
#include <sys/file.h>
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

constexpr std::string_view kAsideMark = ".new-";
constexpr std::string_view kAsideTemplate = "XXXXXX";

bool IsSameFile(int descriptor, const std::string& path) {
    struct stat opened {};
    struct stat named {};
    return fstat(descriptor, &opened) == 0 && stat(path.c_str(), &named) == 0 && opened.st_dev == named.st_dev &&
           opened.st_ino == named.st_ino;
}

// A save that was killed leaves its aside file behind. Every replacement holds a lock on its own aside file for as
// long as it writes, so an aside file that can be locked belongs to nobody and goes.
void RemoveLeftAsides(const std::string& path) {
    const std::string prefix = path.substr(path.rfind('/') + 1) + std::string(kAsideMark);
    const std::string folder = ParentFolder(path);
    std::error_code failed;
    for (std::filesystem::directory_iterator entry(folder.empty() ? "." : folder, failed), end; !failed && entry != end;
         entry.increment(failed)) {
        const std::string name = entry->path().filename().string();
        if (name.size() != prefix.size() + kAsideTemplate.size() || !name.starts_with(prefix)) continue;
        const std::string aside = folder + name;
        const FileDescriptor left(open(aside.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
        if (left && flock(left.Get(), LOCK_EX | LOCK_NB) == 0 && IsSameFile(left.Get(), aside)) unlink(aside.c_str());
    }
}

// Creates and locks a fresh aside file. Another replacement's clean-up may take a new file in the moment before it
// is locked; then it is gone from the folder and a second one is made.
FileDescriptor CreateAside(std::string& aside) {
    const std::string pattern = aside;
    for (int attempt = 0; attempt < 3; ++attempt) {
        aside = pattern;
        FileDescriptor file(mkostemp(aside.data(), O_CLOEXEC));
        if (!file) return file;
        if (flock(file.Get(), LOCK_EX) != 0) {
            unlink(aside.c_str());
            return FileDescriptor();
        }
        if (IsSameFile(file.Get(), aside)) return file;
    }
    return FileDescriptor();
}

}  // namespace

std::optional<Bytes> ReadFile(const std::string& path) {
    const FileDescriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    return file ? ReadFile(file.Get()) : std::nullopt;
}

std::optional<Bytes> ReadFile(int descriptor) {
    struct stat status {};
    if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode) || lseek(descriptor, 0, SEEK_SET) != 0)
        return std::nullopt;
    Bytes content(static_cast<size_t>(status.st_size));
    if (!TransferAll(read, descriptor, std::span(content))) return std::nullopt;
    return content;
}

std::optional<std::string> ReadTextFile(const std::string& path) {
    const std::optional<Bytes> content = ReadFile(path);
    if (!content) return std::nullopt;
    return std::string(AsText(*content));
}

FileReplacement::FileReplacement(std::string path, FileAccess access)
    : path_(std::move(path)), aside_(path_ + std::string(kAsideMark) + std::string(kAsideTemplate)) {
    RemoveLeftAsides(path_);
    file_ = CreateAside(aside_);
    intact_ = file_ && fchmod(file_.Get(), access == FileAccess::OwnerOnly ? 0600 : 0644) == 0;
}

FileReplacement::~FileReplacement() {
    if (file_) RemoveFile(aside_);
}

bool FileReplacement::Write(ByteView piece) {
    intact_ = intact_ && TransferAll(write, file_.Get(), piece);
    return intact_;
}

bool FileReplacement::Flush() { return intact_ && fsync(file_.Get()) == 0; }

bool FileReplacement::Commit() {
    if (!Flush() || std::rename(aside_.c_str(), path_.c_str()) != 0) return false;
    file_ = FileDescriptor();
    return true;
}

// A file system that cannot rename so is given a second name for the file, which fails as well where one is there.
bool FileReplacement::CommitNew() {
    if (!Flush()) return false;
    if (renameat2(AT_FDCWD, aside_.c_str(), AT_FDCWD, path_.c_str(), RENAME_NOREPLACE) != 0) {
        if ((errno != EINVAL && errno != ENOSYS) || link(aside_.c_str(), path_.c_str()) != 0) return false;
        RemoveFile(aside_);
    }
    file_ = FileDescriptor();
    return true;
}

// The first is exchanged with its file, so that its old content waits at the aside path until the second is in
// place, and goes back if the second fails. Where there was no file, the first is renamed and removed again; a file
// system that cannot exchange gets the two renames alone.
bool CommitBoth(FileReplacement& first, FileReplacement& second) {
    if (!first.Flush() || !second.Flush()) return false;
    const char* const aside = first.aside_.c_str();
    const char* const path = first.path_.c_str();
    if (renameat2(AT_FDCWD, aside, AT_FDCWD, path, RENAME_EXCHANGE) != 0) {
        const bool nothingThere = errno == ENOENT;
        if ((!nothingThere && errno != EINVAL) || !first.Commit()) return false;
        if (second.Commit()) return true;
        if (nothingThere) RemoveFile(first.path_);
        return false;
    }
    if (second.Commit()) return true;
    renameat2(AT_FDCWD, aside, AT_FDCWD, path, RENAME_EXCHANGE);
    return false;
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

std::string_view KindOf(std::filesystem::file_type type) {
    using enum std::filesystem::file_type;
    switch (type) {
        case directory: return "a folder";
        case block:
        case character: return "a device";
        case fifo: return "a FIFO";
        case socket: return "a socket";
        default: return "no file";
    }
}

bool RemoveFile(const std::string& path) { return unlink(path.c_str()) == 0 || errno == ENOENT; }

bool CreateFolders(const std::string& path) {
    std::error_code ignored;
    std::filesystem::create_directories(path, ignored);
    return std::filesystem::is_directory(path, ignored);
}

std::string ParentFolder(std::string_view path) { return std::string(path.substr(0, path.rfind('/') + 1)); }

}  // namespace tavimor
