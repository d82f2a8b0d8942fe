/*
 * Gives tests a temporary folder of their own to write and read files in, and finds the files that
 * are checked in.
 */
#include "support/files.h"

#include <cstdlib>
#include <filesystem>

#include "base/check.h"
#include "base/files.h"

namespace tavimor::test {

TempDir::TempDir() : path_(std::filesystem::temp_directory_path() / "tavimor-test-XXXXXX") {
    // mkdtemp fills in the X's in place and needs them at the end, so the slash is added
    // afterwards.
    TAVIMOR_CHECK(mkdtemp(path_.data()) != nullptr);
    path_ += '/';
}

TempDir::~TempDir() {
    // With an error code remove_all reports a failure instead of throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::string TempDir::Write(std::string_view name, std::string_view content) const {
    const std::string path = Path(name);
    TAVIMOR_CHECK(CreateFolders(ParentFolder(path)) && ReplaceFile(path, content));
    return path;
}

std::string TempDir::Read(std::string_view name) const { return ReadTextFile(Path(name)).value_or(""); }

std::string TestFile(std::string_view name) { return TAVIMOR_TEST_DIR "/" + std::string(name); }

}  // namespace tavimor::test
