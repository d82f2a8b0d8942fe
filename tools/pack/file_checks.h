#pragma once

#include <sys/types.h>

#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <vector>

namespace tavimor::pack {

class SecretNeedles;

// What one look at a file of the game folder saw, shared by the checks that ask what it is, which file it is or its
// time, as a game has thousands of files. Nothing was seen of one that could not be looked at.
struct FileStatus {
    bool seen = false;
    bool regular = false;  // no folder, FIFO, device or socket
    dev_t device = 0;
    ino_t inode = 0;
    uint64_t size = 0;
    uint32_t modified = 0;
};

// Each file looked at once, with links followed, on `jobs` threads.
std::vector<FileStatus> LookAtEachFile(const std::vector<std::string>& gameFiles, unsigned jobs);

// A check of one file of the game folder, by its path and what was seen of it: a line for each fault, naming the file.
// It runs on any thread.
using FileCheck = std::function<std::vector<std::string>(const std::string& path, const FileStatus& seen)>;

// The checks of one file, with what they are made from: the needles of the installed keys, which a large key file takes
// a while to give, and so are made on a thread of their own from the start, beside the listing of the game folder.
class FileChecks {
public:
    FileChecks();
    FileChecks(const FileChecks&) = delete;
    ~FileChecks();

    // Runs every check of one file over every file of the game folder, on `jobs` threads, before anything is packed,
    // and refuses the pack with their lines in the order of the files and of the checks. `seen` is what
    // LookAtEachFile saw.
    void Run(const std::vector<std::string>& gameFiles, const std::vector<FileStatus>& seen, unsigned jobs);

private:
    std::future<std::unique_ptr<SecretNeedles>> needles_;
};

}  // namespace tavimor::pack
