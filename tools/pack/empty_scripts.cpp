/*
 * Finds window scripts that have nothing to run. The sources are first reduced to a set of paths
 * whose text is only white space and comments, then the window table's rows are matched against
 * that set, so a script that no window names gives no line.
 */
#include "pack/empty_scripts.h"

#include <fmt/core.h>

#include <set>

#include "base/text.h"
#include "core/game_tables.h"
#include "core/tables/windows.h"
#include "pack/game_check.h"
#include "pack/lua_source.h"

namespace tavimor::pack {
namespace {

constexpr std::string_view kSpaces = " \t\r\n\v\f";

}  // namespace

bool HoldsNoStatement(std::string_view source) {
    for (;;) {
        // The search gives npos when only white space is left, and remove_prefix must not pass the
        // end, hence the cap at the size.
        source.remove_prefix(std::min(source.find_first_not_of(kSpaces), source.size()));
        const std::optional<Verbatim> verbatim = FindVerbatim(source);
        // Anything left here that is not a comment, a long string included, counts as a statement;
        // "-- a" followed by blank lines ends empty, so true.
        if (!verbatim || !verbatim->IsComment()) return source.empty();
        source.remove_prefix(verbatim->Length());
    }
}

std::vector<std::string> CheckEmptyWindowScripts(const ReadTables& tables, std::span<const LoadingSource> sources,
                                                 const std::filesystem::path& folder) {
    std::set<std::string> empty;  // the paths of the scripts of scripts/ that hold no statement
    for (const LoadingSource& source : sources) {
        if (source.module.empty() && HoldsNoStatement(source.text)) empty.insert(source.path);
    }
    std::vector<std::string> lines;
    const auto windows = tables.find(std::string(TableFileName(Table::Windows)));
    if (empty.empty() || windows == tables.end()) return lines;
    std::set<std::string> said;
    ForEachRow(windows->second.second, [&](const TableRow& row, int, const std::string& id) {
        // A row without any layout is no window, and runs no script.
        if (row.Text(kWindows["layout"]).empty() && row.Text(kWindows["wideLayout"]).empty()) return;
        const std::string module = CMethod::mbcs_to_utf8(row.Text(kWindows["script"]));
        const std::string path = (folder / "scripts" / (module + ".lua")).string();
        // Paths are compared as text, so `folder` must be spelled as in the sources' paths.
        // Windows sharing a script give one line, naming the first.
        if (!empty.contains(path) || !said.insert(path).second) return;
        lines.push_back(
            fmt::format("{}: holds no statement, only comments or nothing, so the game shows a \"Lua "
                        "Error\" box at every start: it runs the script for window {}, and {}_Init is nil",
                        path, id, module));
    });
    return lines;
}

}  // namespace tavimor::pack
