#include "pack/staging.h"

#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "pack/parallel.h"
#include "package/errors.h"
#include "package/transfer.h"

namespace tavimor::pack {

std::string TemporaryFolder() {
    const char* const folder = std::getenv("TMPDIR");
    return folder && *folder ? folder : "/tmp";
}

std::string ReasonOf(std::string_view library) { return errno ? std::strerror(errno) : std::string(library); }

namespace {

// Enough that the threads which make and remove files seldom meet in one.
constexpr int kFolders = 16;

}  // namespace

Staging::Staging(unsigned jobs) : jobs_(jobs) {
    const HeldSignals held;
    const auto fault = [] {
        return PackError(fmt::format("{}: cannot hold the staging folder (set TMPDIR to another folder): {}",
                                     TemporaryFolder(), std::strerror(errno)));
    };
    if (!mkdtemp(folder_.data())) throw fault();
    leftover_.Record(folder_, Leftover::Kind::FolderOfFolders);
    for (int folder = 0; folder < kFolders; ++folder) {
        if (mkdir(FolderPath(folder).c_str(), S_IRWXU) == 0) continue;
        const PackError error = fault();
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
        throw error;
    }
}

Staging::~Staging() {
    const auto remove = [](const std::string& path) {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    };
    try {
        ForEachInParallel(kFolders, jobs_, [&](size_t folder) { remove(FolderPath(static_cast<int>(folder))); });
    } catch (const std::system_error&) {
        // Without threads of its own, what is left goes with the folder.
    }
    remove(folder_);
}

std::string Staging::FolderPath(int folder) const { return fmt::format("{}/{}", folder_, folder); }

std::string Staging::NewPath() {
    const int number = ++count_;
    return fmt::format("{}/{}", FolderPath(number % kFolders), number);
}

std::string Staging::Write(ByteView content, uint32_t modified) {
    std::string path = NewPath();
    const FileDescriptor file = pkg_open(path, OpenMode::CreateNew);
    if (!file || !pkg_write(file.Get(), 0, content, {TransferKind::Entity, path}) || !pkg_set_filetime(path, modified))
        throw Fault(ReasonOf(pkg_error_to_str(g_pkgError)));
    return path;
}

void Staging::Drop(const std::string& path) const {
    if (path.starts_with(folder_) && path.size() > folder_.size() && path[folder_.size()] == '/') unlink(path.c_str());
}

PackError Staging::Fault(std::string_view reason) {
    return PackError(
        fmt::format("{}: cannot hold what is packed (set TMPDIR to another folder): {}", TemporaryFolder(), reason));
}

}  // namespace tavimor::pack
