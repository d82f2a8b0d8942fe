#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "base/file_descriptor.h"
#include "base/file_replacement.h"
#include "pack/file_checks.h"
#include "pack/leftovers.h"

// Where a pack writes: the archive and, beside it, the list of script names; and where a new key file goes.
namespace tavimor::pack {

// Whether the path, once links are followed, lies in the folder, however each is spelt. The folder must exist.
bool LiesWithin(const std::filesystem::path& path, const std::filesystem::path& folder);

// Throws PackError, in one line that names the path, for a key file that the game folder holds, which would ship in
// the archive to every player; then for an archive or list that is a folder, a device, a FIFO or a socket, lies in the
// game folder, or is the key file or another of the files that the pack reads, however each is spelt. `seen` is what
// LookAtEachFile saw of the files read.
void CheckOutputs(const std::filesystem::path& gameFolder, const std::string& archivePath, const std::string& keyFile,
                  const std::vector<std::string>& readFiles, const std::vector<FileStatus>& seen);

// Throws PackError, in one line that names the path, for a new key file that would replace a file, a folder, a
// device, a FIFO, a socket or a link to nothing, or that lies, however it is spelt, in a game folder: one that holds
// tables/ui.tsv, as every game does.
void CheckNewKeyFile(const std::string& path);

// The folder of an archive, held by one pack at a time, so that packs into one folder, and so packs to one archive,
// go one after another, and each archive stays beside the list written with it. The lock is the folder's own, as the
// commit replaces both files.
class ArchiveFolderLock {
public:
    // A folder that cannot be opened, as one that is not there or that the user may not read, holds nothing to lock:
    // the pack goes on without the lock, and names the folder's fault if it cannot write there.
    explicit ArchiveFolderLock(const std::string& archivePath);

    // False while another pack holds the folder; throws PackError when the folder cannot be locked.
    bool TryTake();
    // Waits for the other pack to end.
    void Take();

private:
    [[noreturn]] void Fail(int error) const;

    std::string folderName_;
    FileDescriptor folder_;
};

// A file written beside its place, which a stop removes until it is put in place. Made under HeldSignals.
struct OutputFile {
    // Throws PackError, with the reason, when the file cannot be written beside its place.
    explicit OutputFile(const std::string& path, FileAccess access = FileAccess::Shared);
    void Write(ByteView bytes);
    // A descriptor of its own for the file beside its place, for a writer that puts each piece at its offset.
    FileDescriptor Reopen() const;
    // Puts it in place where no file is, as a new key file goes; from then on a stop can no longer undo the work, and
    // is ignored. A file that has come to its place since CheckNewKeyFile, as another --new-keys may have written,
    // stays: then it throws PackError with CheckNewKeyFile's line.
    void CommitNew();
    [[noreturn]] void Fail(int error) const;

    std::string path;
    Leftover leftover;  // forgotten only once the file has removed what it wrote
    FileReplacement file;
};

// The archive and its list, each written beside its file, and renamed into place only once both are whole. Until
// then, a failure or a stop removes what they wrote and leaves both files as they were; once they are in place, a stop
// is ignored, so that the process ends as done.
class Outputs {
public:
    // Throws PackError when either cannot be written beside its file.
    explicit Outputs(const std::string& archivePath);

    void WriteNames(std::string_view text);
    // The file beside the archive's place, which the archive is written into.
    OutputFile& Archive() { return *archive_; }
    // Puts both in place.
    void Commit();

private:
    std::optional<OutputFile> archive_;
    std::optional<OutputFile> names_;
};

}  // namespace tavimor::pack
