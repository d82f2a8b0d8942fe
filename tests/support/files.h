#pragma once

#include <string>
#include <string_view>

namespace tavimor::test {

// A fresh folder that is removed with everything in it.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    // Ends in a slash.
    const std::string& Path() const { return path_; }
    std::string Path(std::string_view name) const { return path_ + std::string(name); }

    // Creates the file and its folders, and returns its path.
    std::string Write(std::string_view name, std::string_view content) const;
    // Empty for a missing file.
    std::string Read(std::string_view name) const;

private:
    std::string path_;
};

// The path of a file that is checked in below tests/.
std::string TestFile(std::string_view name);

}  // namespace tavimor::test
