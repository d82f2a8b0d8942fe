#include "pack/outputs.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "base/script_names.h"
#include "pack/packer.h"

namespace tavimor::pack {
namespace {

namespace fs = std::filesystem;

bool IsSameFile(const std::string& path, const std::string& other) {
    std::error_code missing;
    return fs::equivalent(path, other, missing);
}

// The first of the files that is the file at the path, however spelt, by what was seen of each.
std::optional<std::string> SameFileAmong(const std::string& path, const std::vector<std::string>& files,
                                         const std::vector<FileStatus>& seen) {
    struct stat target {};
    if (stat(path.c_str(), &target) != 0) return std::nullopt;
    for (size_t index = 0; index < files.size(); ++index) {
        if (seen[index].seen && seen[index].device == target.st_dev && seen[index].inode == target.st_ino)
            return files[index];
    }
    return std::nullopt;
}

PackError KeyFileExists(const std::string& path) {
    return PackError(path + ": exists; what was packed with it would become unreadable");
}

constexpr std::string_view kShips = "so it would ship in the archive to every player";

std::optional<std::string> FaultOfKeyFile(const fs::path& gameFolder, const std::string& keyFile,
                                          const std::vector<std::string>& readFiles,
                                          const std::vector<FileStatus>& seen) {
    // The file, or its name where it is a link that leads out of the game folder.
    if (LiesWithin(keyFile, gameFolder) || LiesWithin(fs::absolute(keyFile).parent_path(), gameFolder))
        return fmt::format("{}: the key file lies in the game folder, {}", keyFile, kShips);
    if (const auto read = SameFileAmong(keyFile, readFiles, seen))
        return fmt::format("{}: is {}, {}", keyFile, *read, kShips);
    return std::nullopt;
}

// What is wrong with writing `what` at the path, if anything.
std::optional<std::string> FaultOfOutput(const std::string& path, std::string_view what, const fs::path& gameFolder,
                                         const std::string& keyFile, const std::vector<std::string>& readFiles,
                                         const std::vector<FileStatus>& seen) {
    // A device, FIFO or socket would be replaced by a file, and the list written beside it: into /dev for /dev/null.
    if (const fs::file_status status = fs::status(path); fs::exists(status) && !fs::is_regular_file(status))
        return fmt::format("{}: is {}, where {} cannot be written", path, KindOf(status.type()), what);
    if (LiesWithin(path, gameFolder))
        return fmt::format("{}: lies in the game folder {}, so the next pack would pack it", path, gameFolder.string());
    if (!keyFile.empty() && IsSameFile(path, keyFile))
        return fmt::format("{}: is the key file, which {} would replace, and the keys would be lost", path, what);
    if (const auto read = SameFileAmong(path, readFiles, seen))
        return fmt::format("{}: is {}, which the pack reads", path, *read);
    return std::nullopt;
}

}  // namespace

bool LiesWithin(const fs::path& path, const fs::path& folder) {
    const fs::path inside = fs::weakly_canonical(path);
    const fs::path around = fs::canonical(folder);
    return std::mismatch(around.begin(), around.end(), inside.begin(), inside.end()).first == around.end();
}

void CheckOutputs(const fs::path& gameFolder, const std::string& archivePath, const std::string& keyFile,
                  const std::vector<std::string>& readFiles, const std::vector<FileStatus>& seen) {
    if (!keyFile.empty()) {
        if (auto fault = FaultOfKeyFile(gameFolder, keyFile, readFiles, seen)) throw PackError(*fault);
    }
    // The list lies beside the archive, so that a fault of the archive's path is one of the list's too.
    const std::pair<std::string, std::string_view> outputs[] = {
        {archivePath, "the archive"}, {ScriptNamesPath(archivePath), "the list of script names"}};
    for (const auto& [path, what] : outputs) {
        if (auto fault = FaultOfOutput(path, what, gameFolder, keyFile, readFiles, seen)) throw PackError(*fault);
    }
}

void CheckNewKeyFile(const std::string& path) {
    // A place that cannot be looked into is named, with the reason, when the file is written there.
    std::error_code unseen;
    const fs::file_status status = fs::status(path, unseen);
    if (fs::is_regular_file(status)) throw KeyFileExists(path);
    if (fs::exists(status))
        throw PackError(fmt::format("{}: is {}, where the key file cannot be written", path, KindOf(status.type())));
    // The file would not replace the link, nor go where it leads.
    if (fs::is_symlink(fs::symlink_status(path, unseen)))
        throw PackError(path + ": is a link to nothing, where the key file cannot be written");
    // The folder that it would be written into, with its links followed, and every folder around that.
    const fs::path place = fs::weakly_canonical(fs::absolute(path).parent_path(), unseen);
    for (fs::path folder = place; !folder.empty(); folder = folder.parent_path()) {
        if (fs::is_regular_file(folder / "tables" / "ui.tsv", unseen))
            throw PackError(fmt::format("{}: the key file lies in the game folder, {}", path, kShips));
        if (folder == folder.root_path()) break;
    }
}

ArchiveFolderLock::ArchiveFolderLock(const std::string& archivePath) : folderName_(ParentFolder(archivePath)) {
    if (folderName_.empty()) folderName_ = "./";
    folder_ = FileDescriptor(open(folderName_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
}

bool ArchiveFolderLock::TryTake() {
    if (!folder_ || flock(folder_.Get(), LOCK_EX | LOCK_NB) == 0) return true;
    if (errno != EWOULDBLOCK) Fail(errno);
    return false;
}

void ArchiveFolderLock::Take() {
    while (flock(folder_.Get(), LOCK_EX) != 0) {
        if (errno != EINTR) Fail(errno);
    }
}

void ArchiveFolderLock::Fail(int error) const {
    throw PackError(fmt::format("{}: cannot be held against another pack: {}", folderName_, std::strerror(error)));
}

OutputFile::OutputFile(const std::string& outputPath, FileAccess access) : path(outputPath), file(outputPath, access) {
    // Nothing has happened since the replacement failed, so errno holds its reason.
    if (!file.Write({})) Fail(errno);
    leftover.Record(file.AsidePath(), Leftover::Kind::File);
}

void OutputFile::Write(ByteView bytes) {
    if (!file.Write(bytes)) Fail(errno);
}

// By the name that the file was made with, a name of its own, which the clean-up of another pack leaves alone as the
// file is locked.
FileDescriptor OutputFile::Reopen() const {
    FileDescriptor again(open(file.AsidePath().c_str(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW));
    if (!again) Fail(errno);
    return again;
}

void OutputFile::CommitNew() {
    const HeldSignals held;
    if (!file.CommitNew()) {
        if (errno == EEXIST) throw KeyFileExists(path);
        Fail(errno);
    }
    IgnoreStopsFromNowOn();
}

void OutputFile::Fail(int error) const {
    throw PackError(fmt::format("{}: cannot be written: {}", path, std::strerror(error)));
}

Outputs::Outputs(const std::string& archivePath) {
    const HeldSignals held;
    archive_.emplace(archivePath);
    names_.emplace(ScriptNamesPath(archivePath));
}

void Outputs::WriteNames(std::string_view text) { names_->Write(AsBytes(text)); }

void Outputs::Commit() {
    // A stop that comes from here on waits: if the commit fails, it then leaves both old files, as a failure does;
    // once both new files are in place, it would stop a pack that is done, and is ignored.
    const HeldSignals held;
    if (!CommitBoth(archive_->file, names_->file))
        throw PackError(
            fmt::format("{} and {}: cannot be put in place: {}", archive_->path, names_->path, std::strerror(errno)));
    IgnoreStopsFromNowOn();
}

}  // namespace tavimor::pack
