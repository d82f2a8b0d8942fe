#include "pack/own_tables.h"

#include <fmt/core.h>

#include <algorithm>
#include <string_view>

#include "base/text.h"
#include "core/game_tables.h"

namespace tavimor::pack {
namespace {

constexpr std::string_view kTableExtension = ".tsv";
// A name shorter than this is a word of its own one letter away (tip from vip, ux from ui), so only a swap counts as a
// slip of it.
constexpr size_t kShortestSlipped = 4;

// Whether one letter put in, left out or changed, or two beside each other swapped, makes one text the other.
bool OneSlipApart(std::string_view from, std::string_view to) {
    if (from.size() > to.size()) std::swap(from, to);
    size_t same = 0;  // the letters that both begin with
    while (same < from.size() && from[same] == to[same]) ++same;
    if (same == from.size()) return to.size() == from.size() + 1;
    if (from.size() + 1 == to.size()) return from.substr(same) == to.substr(same + 1);
    if (from.size() != to.size()) return false;
    const bool swapped = same + 1 < from.size() && from[same] == to[same + 1] && from[same + 1] == to[same];
    return from.substr(same + (swapped ? 2 : 1)) == to.substr(same + (swapped ? 2 : 1));
}

// Whether two beside each other swapped make one text the other.
bool SwappedApart(std::string_view from, std::string_view to) {
    return from.size() == to.size() && from != to && OneSlipApart(from, to) && std::ranges::is_permutation(from, to);
}

// Whether a file's name is a slip of the keys away from the library's name of a table.
bool Misspelt(std::string_view written, std::string_view library) {
    return library.size() < kShortestSlipped ? SwappedApart(written, library) : OneSlipApart(written, library);
}

}  // namespace

std::optional<std::string> ForeignTableFault(const std::string& file) {
    const std::string lower = CMethod::LowercaseCopy(file);
    const std::string_view name = std::string_view(lower).substr(0, lower.size() - kTableExtension.size());
    for (const TableFile& table : TableFiles()) {
        const std::string read = std::string(table.name).append(kTableExtension);
        if (CMethod::LowercaseCopy(read) == lower)
            return "the game has no table of this name, where case counts; the packer reads tables/" + read;
    }
    for (const TableFile& table : TableFiles()) {
        if (Misspelt(name, CMethod::LowercaseCopy(std::string(table.name))))
            return fmt::format(
                "the game has no table of this name, which is a slip away from \"{}{}\", a table that the library "
                "reads; name it so, or give a table of the team's own a name further from the library's",
                table.name, kTableExtension);
    }
    return std::nullopt;
}

std::string OwnTableNote(const std::string& path, const std::string& entry) {
    return fmt::format(
        "{}: the library reads no table of this name, so it ships as the file it is, as \"{}\" in the package, where "
        "the game finds it by that name as it finds a file of files/",
        path, entry);
}

}  // namespace tavimor::pack
