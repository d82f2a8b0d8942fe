/*
 * Looks at the game's files and checks them in parallel, refusing the pack if a check finds a
 * fault. Run pairs the statuses from LookAtEachFile with the paths by index, so both lists must
 * keep the same order and length.
 */
#include "pack/file_checks.h"

#include <sys/stat.h>

#include <algorithm>

#include "crypto/key_file.h"
#include "pack/key_copies.h"
#include "pack/packer.h"
#include "pack/parallel.h"
#include "pack/secret_search.h"

namespace tavimor::pack {

std::vector<FileStatus> LookAtEachFile(const std::vector<std::string>& gameFiles, unsigned jobs) {
    std::vector<FileStatus> statuses(gameFiles.size());
    ForEachInParallel(gameFiles.size(), jobs, [&](size_t index) {
        struct stat status {};
        // A failed stat leaves the slot at its defaults, with `seen` false.
        if (stat(gameFiles[index].c_str(), &status) == 0)
            statuses[index] = {true,
                               S_ISREG(status.st_mode),
                               status.st_dev,
                               status.st_ino,
                               static_cast<uint64_t>(std::max<off_t>(status.st_size, 0)),
                               static_cast<uint32_t>(status.st_mtime)};
    });
    return statuses;
}

FileChecks::FileChecks()
    : needles_(std::async(std::launch::async, [] { return std::make_unique<SecretNeedles>(*InstalledKeys()); })) {}

// Defined here, where SecretNeedles is complete, as the future's unique_ptr must be able to delete
// it.
FileChecks::~FileChecks() = default;

void FileChecks::Run(const std::vector<std::string>& gameFiles, const std::vector<FileStatus>& seen, unsigned jobs) {
    // Waits for the needles' thread and rethrows what it threw. The future gives its result once,
    // so Run can be called only once on an object.
    const std::unique_ptr<SecretNeedles> made = needles_.get();
    const SecretNeedles& needles = *made;
    // A check of one file joins the pack with a line here.
    const FileCheck checks[] = {
        [&](const std::string& path, const FileStatus& status) { return KeyCopyFaults(needles, path, status); },
    };
    // Each file has its own slot, so the threads need no lock and the lines keep the files' order.
    std::vector<std::vector<std::string>> faults(gameFiles.size());
    ForEachInParallel(gameFiles.size(), jobs, [&](size_t index) {
        for (const FileCheck& check : checks) {
            std::vector<std::string> lines = check(gameFiles[index], seen[index]);
            faults[index].insert(faults[index].end(), lines.begin(), lines.end());
        }
    });
    std::vector<std::string> lines;
    for (const std::vector<std::string>& file : faults) lines.insert(lines.end(), file.begin(), file.end());
    if (!lines.empty()) throw PackError(lines);
}

}  // namespace tavimor::pack
