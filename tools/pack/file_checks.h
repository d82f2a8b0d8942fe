#pragma once

#include <functional>
#include <string>
#include <vector>

namespace tavimor::pack {

// A check of one file of the game folder, by its path: a line for each fault, naming the file. It runs on any thread.
using FileCheck = std::function<std::vector<std::string>(const std::string& path)>;

// Runs every check of one file over every file of the game folder, on `jobs` threads, before anything is packed, and
// refuses the pack with their lines in the order of the files and of the checks.
void CheckEachFile(const std::vector<std::string>& gameFiles, unsigned jobs);

}  // namespace tavimor::pack
