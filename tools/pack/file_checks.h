#pragma once

#include <sys/types.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace tavimor::pack {

// A check of one file of the game folder, by its path: a line for each fault, naming the file. It runs on any thread.
using FileCheck = std::function<std::vector<std::string>(const std::string& path)>;

// What one look at a file of the game folder saw, shared by the checks that ask which file it is or its time, as a game
// has thousands of files. Nothing was seen of one that could not be looked at.
struct FileStatus {
    bool seen = false;
    dev_t device = 0;
    ino_t inode = 0;
    uint32_t modified = 0;
};

// Each file looked at once, with links followed, on `jobs` threads.
std::vector<FileStatus> LookAtEachFile(const std::vector<std::string>& gameFiles, unsigned jobs);

// Runs every check of one file over every file of the game folder, on `jobs` threads, before anything is packed, and
// refuses the pack with their lines in the order of the files and of the checks.
void CheckEachFile(const std::vector<std::string>& gameFiles, unsigned jobs);

}  // namespace tavimor::pack
