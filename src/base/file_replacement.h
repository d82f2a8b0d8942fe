#pragma once

#include <string>

#include "base/file_descriptor.h"
#include "base/files.h"

namespace tavimor {

// A file's next content, written piece by piece beside it. The file stays as it is until Commit succeeds, and what
// was written is removed otherwise. What a killed process left beside the same file is removed on the way.
class FileReplacement {
public:
    explicit FileReplacement(std::string path, FileAccess access = FileAccess::Shared);
    ~FileReplacement();

    // After one failure, every later Write and the Commit fail too.
    bool Write(ByteView piece);
    [[nodiscard]] bool Commit();
    // As Commit, where no file is in place: one that has come there since, as another process may have written, is
    // kept, and then the result is false with errno EEXIST.
    [[nodiscard]] bool CommitNew();

    // Where the next content lies until it is committed, for whoever must remove it when the process is stopped.
    const std::string& AsidePath() const { return aside_; }

    friend bool CommitBoth(FileReplacement& first, FileReplacement& second);

private:
    bool Flush();

    std::string path_;
    std::string aside_;
    FileDescriptor file_;
    bool intact_ = false;
};

// Puts both in place, or neither: a failure at any point leaves both files as they were, on a file system that can
// exchange two files; on one that cannot, a failure of the second leaves the first in place. What each leaves beside
// its file is removed when it is destroyed.
[[nodiscard]] bool CommitBoth(FileReplacement& first, FileReplacement& second);

}  // namespace tavimor
