#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "ui/layout/layout_file.h"

// The reading of the files of files/, the part of adding them that runs on every core: each file is looked at whole,
// as the pack's checks need it, and the looks are then taken in the files' order on one thread.
namespace tavimor::pack {

struct FileLook {
    std::optional<std::string> notAFile;  // why the entry is no file, which is then read no further
    // The faults of its reading, or of a module's conversion; a file with one is not packed.
    std::vector<std::string> faults;
    std::optional<std::string> module;  // a module's text as the game reads it
    // What the layout and picture checks read of it (ReadForChecks), and how the game reads that as a layout; nothing
    // for an empty file, which has its line already.
    std::optional<std::string> forChecks;
    std::optional<LayoutCheck> layout;
};

// Throws a PackError where the file at the path cannot be opened for reading, naming why.
void CheckReadable(const std::string& path);

// Looks at each of the files, by their names in files/, on up to `jobs` threads, and gives each look to `take` in the
// files' order on the calling thread. The files are read a batch at a time, of a bounded size, so that what the looks
// hold stays flat however large the game is.
void LookAtFiles(const std::map<std::string, std::string>& files, unsigned jobs,
                 const std::function<void(const std::string& name, const std::string& path, FileLook& look)>& take);

}  // namespace tavimor::pack
