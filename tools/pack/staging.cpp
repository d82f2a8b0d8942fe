#include "pack/staging.h"

#include <fmt/format.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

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
    if (!mkdtemp(folder_.data()))
        throw PackError(fmt::format("{}: cannot hold the staging folder (set TMPDIR to another folder): {}",
                                    TemporaryFolder(), std::strerror(errno)));
    leftover_.Record(folder_, Leftover::Kind::FolderOfFiles);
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

PackError Staging::Fault(std::string_view reason) {
    return PackError(
        fmt::format("{}: cannot hold what is packed (set TMPDIR to another folder): {}", TemporaryFolder(), reason));
}

}  // namespace tavimor::pack
