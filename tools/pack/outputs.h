#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "base/file_replacement.h"
#include "pack/leftovers.h"

// Where a pack writes: the archive and, beside it, the list of script names.
namespace tavimor::pack {

// Whether the path, once links are followed, lies in the folder, however each is spelt. The folder must exist.
bool LiesWithin(const std::filesystem::path& path, const std::filesystem::path& folder);

// Throws PackError, in one line that names the path, for an archive or list that is a folder, lies in the game
// folder, or is the key file or another of the files that the pack reads, however each is spelt.
void CheckOutputs(const std::filesystem::path& gameFolder, const std::string& archivePath, const std::string& keyFile,
                  const std::vector<std::string>& readFiles);

// The archive and its list, each written beside its file, and renamed into place only once both are whole. Until
// then, a failure or a stop removes what they wrote and leaves both files as they were.
class Outputs {
public:
    // Throws PackError when either cannot be written beside its file.
    explicit Outputs(const std::string& archivePath);

    void WriteNames(std::string_view text);
    // Copies the archive from where it was made, and puts both in place.
    void Commit(const std::string& madeArchive);

private:
    // A file written beside its place, which a stop removes.
    struct Output {
        explicit Output(const std::string& path);
        [[noreturn]] void Fail(int error) const;

        std::string path;
        Leftover leftover;  // forgotten only once the file has removed what it wrote
        FileReplacement file;
    };

    std::optional<Output> archive_;
    std::optional<Output> names_;
};

}  // namespace tavimor::pack
