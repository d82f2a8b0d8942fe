#pragma once

#include <cstdint>
#include <functional>
#include <future>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ui/layout/layout_file.h"

// The reading of the files of files/, the part of adding them that runs on every core: each file is looked at whole,
// as the pack's checks need it, and the looks are then taken in the files' order on one thread.
namespace tavimor::pack {

struct FileLook {
    std::optional<std::string> notAFile;  // why the entry is no file, which is then read no further
    uint64_t size = 0;                    // as it was read
    uint32_t modified = 0;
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

// Looks at each of the files of files/, by their names there, on up to `jobs` threads, a batch at a time, of a bounded
// size, so that what the looks hold stays flat however large the game is. The files are listed, and the first batch
// looked at, on a thread of their own from the start, beside the pack's other work.
class FileLooks {
public:
    using Take = std::function<void(const std::string& name, const std::string& path, FileLook& look)>;

    // What listing them throws is thrown by Give, in its turn among the pack's steps.
    FileLooks(std::function<std::map<std::string, std::string>()> list, unsigned jobs);
    FileLooks(const FileLooks&) = delete;

    // Gives each look to `take` in the files' order, on the calling thread.
    void Give(const Take& take);

private:
    struct Batch {
        size_t first;
        size_t end;
    };

    // Lists the files, parts them into batches and gives the looks of the first.
    std::vector<FileLook> Begin(const std::function<std::map<std::string, std::string>()>& list);
    std::vector<FileLook> Look(const Batch& batch) const;

    // Written by Begin, and read once its looks are had.
    std::vector<std::pair<std::string, std::string>> listed_;
    std::vector<Batch> batches_;
    unsigned jobs_;
    std::future<std::vector<FileLook>> first_;  // last, as it uses the others
};

}  // namespace tavimor::pack
