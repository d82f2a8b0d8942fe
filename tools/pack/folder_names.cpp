/*
 * Finds what the pack would leave out because of its name: top folders in another case, and table
 * files under another extension. A folder whose properly named twin is missing ends the pack with
 * a PackError; the rest is returned to the caller.
 */
#include "pack/folder_names.h"

#include <fmt/core.h>

#include <algorithm>

#include "base/text.h"
#include "pack/packer.h"

namespace tavimor::pack {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kTableExtension = ".tsv";
// These must be in lower case, as a lowercased name is compared with them.
constexpr std::string_view kGameFolders[] = {"tables", "scripts", "files", "assets"};

}  // namespace

std::vector<std::string> CheckFolderCases(const fs::path& gameFolder) {
    std::vector<std::string> faults, notes;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(gameFolder, error)) {
        const std::string name = entry.path().filename();
        for (const std::string_view folder : kGameFolders) {
            if (name == folder || CMethod::LowercaseCopy(name) != folder) continue;
            // Beside tables/, a stray Tables is only a note; alone, it is a fault. A dangling link
            // named tables counts as present, as links are not followed.
            const bool exact = fs::exists(fs::symlink_status(gameFolder / folder));
            (exact ? notes : faults)
                .push_back(fmt::format("{}: is left out, as the packer reads {}/, where case counts",
                                       entry.path().string(), folder));
        }
    }
    std::ranges::sort(faults);
    std::ranges::sort(notes);
    // A game folder that cannot be listed is named as its files are listed, after this.
    if (!faults.empty()) throw PackError(faults);
    return notes;
}

std::vector<LeftOutTable> FindLeftOutTables(const std::map<std::string, std::string>& files) {
    std::vector<LeftOutTable> leftOut;
    for (const auto& [file, path] : files) {
        const std::string lower = CMethod::LowercaseCopy(file);
        if (lower.ends_with(kTableExtension)) continue;
        for (const TableFile& table : TableFiles()) {
            const std::string read = std::string(table.name) + std::string(kTableExtension);
            // The name is cut at its first dot, so for a table named Item, both item.tsv.bak and
            // item count, unless Item.tsv is listed in that exact case.
            if (lower.substr(0, lower.find('.')) != CMethod::LowercaseCopy(std::string(table.name)) ||
                files.contains(read))
                continue;
            leftOut.push_back(
                {table.table, path,
                 fmt::format("is left out, as the packer reads the table {} only from tables/{}", table.name, read)});
        }
    }
    return leftOut;
}

}  // namespace tavimor::pack
