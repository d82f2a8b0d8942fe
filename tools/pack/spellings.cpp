/*
 * Looks up names written in the window table and in scripts against the files of the package, and
 * returns a message for each one that would not be found as its writer expects. Two of the checks
 * walk the window rows through one shared helper, while the module check works from the literal
 * calls already collected for each source. The checks are independent of each other and keep
 * nothing between calls. Names are compared in the bytes they were written in, and layout and
 * module names become UTF-8 only for a message.
 */
#include "pack/spellings.h"

#include <fmt/format.h>

#include <map>
#include <optional>

#include "base/file_names.h"
#include "base/text.h"
#include "core/game_tables.h"
#include "core/tables/windows.h"
#include "pack/picture_check.h"

namespace tavimor::pack {
namespace {

constexpr std::string_view kWideSuffix = "_16_9";

std::string Shown(std::string_view gbk) { return CMethod::mbcs_to_utf8(gbk); }

// A table that was not read visits no row, so a check built on this then returns no lines rather
// than failing. Each visit also gets the path the table was read from, which begins its messages.
void ForEachRowOf(const ReadTables& tables, Table table, const auto& visit) {
    const auto found = tables.find(std::string(TableFileName(table)));
    if (found == tables.end()) return;
    const std::string& path = found->second.first;
    ForEachRow(found->second.second,
               [&](const TableRow& row, int line, const std::string& id) { visit(path, row, line, id); });
}

}  // namespace

std::vector<std::string> CheckSounds(const ReadTables& tables, const AppContents& contents, const Pictures& pictures) {
    std::vector<std::string> lines;
    // An empty cell names no sound and is passed over. A value from FindFile means that the sound
    // is missing, and its reason ends the line.
    const auto check = [&](const std::string& path, int line, const std::string& what, std::string_view sound) {
        if (sound.empty()) return;
        if (const std::optional<MissingFile> missing = pictures.FindFile(std::string(sound), contents, "sound"))
            lines.push_back(fmt::format("{}:{}: {} {}", path, line, what, missing->why));
    };
    ForEachRowOf(tables, Table::Windows, [&](const std::string& path, const TableRow& row, int line, auto& id) {
        // A row without any layout is no window, and is never shown.
        if (!row.Text(kWindows["layout"]).empty() || !row.Text(kWindows["wideLayout"]).empty())
            check(path, line, "window " + id + "'s music", row.Text(kWindows["music"]));
    });
    return lines;
}

std::vector<std::string> CheckWindowNames(const ReadTables& tables, const AppContents& contents) {
    std::vector<std::string> lines;
    ForEachRowOf(tables, Table::Windows, [&](const std::string& path, const TableRow& row, int line, auto& id) {
        // All rows add to the same list, so the count at the start of a row is what tells later
        // whether this row has already been reported.
        const size_t before = lines.size();
        const auto say = [&](const std::string& what) {
            lines.push_back(fmt::format("{}:{}: window {} {}", path, line, id, what));
        };
        const std::string layout(row.Text(kWindows["layout"]));
        const std::string wide(row.Text(kWindows["wideLayout"]));
        // The name of a layout's own file, which a script takes the window for.
        const auto ownName = [&](const std::string& written) {
            // Without a packed file the written name stands for itself, so it equals its own name
            // below and no difference in case is reported for it.
            const std::optional<std::string> packed = contents.PackedName(written);
            return StripFolderAndExtension(packed ? *packed : written);
        };
        // The layout goes first. A wide layout written exactly the same is left out, which would
        // otherwise repeat the same message.
        for (const std::string* written : {&layout, &wide}) {
            if (written == &wide && wide == layout) break;
            const std::string name = StripFolderAndExtension(*written);
            const std::string own = ownName(*written);
            // Only a difference in case alone goes further: login against Login does, login
            // against login does not.
            if (own == name || CMethod::LowercaseCopy(own) != CMethod::LowercaseCopy(name)) continue;
            // PackedName holds a value here, since without one the two names above would have been
            // equal.
            const std::string file = SplitFileName(*contents.PackedName(*written));
            if (written == &layout || layout.empty()) {
                // A 16:9 screen loads the wide layout in its place.
                const bool narrowOnly = written == &layout && !wide.empty() && wide != layout;
                say(fmt::format(
                    "names the layout {}, whose file is {}: the game finds it, but{} names the window {}, "
                    "and GetUIInterface(\"{}\") finds none{}",
                    Quoted(Shown(*written)), Quoted(Shown(file)), narrowOnly ? " on a screen other than 16:9" : "",
                    Shown(name), Shown(own), narrowOnly ? " there" : ""));
            } else {
                say(
                    fmt::format("has the wideLayout {}, whose file is {}: the game finds it, but on a 16:9 screen "
                                "names the window {}, and GetUIInterface(\"{}\") finds none there",
                                Quoted(Shown(*written)), Quoted(Shown(file)), Shown(name), Shown(ownName(layout))));
            }
        }
        // A name in another case is the cause of what the wide layout's name would say.
        if (lines.size() > before) return;
        // The game loads the layout of the screen's shape alone, and skips a window that names none for it.
        if (layout.empty() != wide.empty()) {
            return say(layout.empty()
                           ? "names no layout, so on a screen other than 16:9 the game skips the window"
                           : fmt::format("has no wideLayout, so on a 16:9 screen the game skips the window, and "
                                         "GetUIInterface(\"{}\") finds none there",
                                         Shown(StripFolderAndExtension(layout))));
        }
        // Folder and extension do not count, but case does: login.xml with login_16_9.xml passes,
        // while login.xml with login_wide.xml is reported and login_16_9.xml suggested. A row with
        // neither layout also gets here, and ends at the empty names.
        const std::string first = StripFolderAndExtension(layout);
        const std::string second = StripFolderAndExtension(wide);
        if (first.empty() || second.empty() || second == first || second == first + std::string(kWideSuffix)) return;
        say(
            fmt::format("has the wideLayout {}, so on a 16:9 screen the window is {}, and GetUIInterface(\"{}\") "
                        "finds it there only where the wideLayout is {}",
                        Quoted(Shown(wide)), Shown(second), Shown(first),
                        Quoted(Shown(first) + std::string(kWideSuffix) + ".xml")));
    });
    return lines;
}

std::vector<std::string> CheckModuleSpellings(std::span<const LoadingSource> sources, const AppContents& contents,
                                              const std::filesystem::path& folder) {
    // Filled from all sources before any call is looked at, as a source may require a module that
    // comes after it in the span.
    std::map<std::string, std::string> pathOfModule;  // by its name in the package
    for (const LoadingSource& source : sources) {
        if (!source.module.empty()) pathOfModule[source.module] = source.path;
    }
    // The places of each spelling, by the module's name in the package.
    std::map<std::string, std::map<std::string, std::vector<std::string>>> spellings;
    for (const LoadingSource& source : sources) {
        std::optional<std::string> from;  // made for a source that requires a module, as most require none
        for (const LiteralCall& call : source.names.calls) {
            if (call.function != "require" || IsLoadedLibrary(call.argument)) continue;
            const std::optional<std::string> packed = contents.PackedName(ModuleFileName(call.argument));
            // Keeping only modules that are among the sources is also what lets the lookup of the
            // path at the end rely on finding an entry.
            if (!packed || !pathOfModule.contains(*packed)) continue;
            if (!from) from = std::filesystem::path(source.path).lexically_relative(folder);
            // The outer key is the packed name and the inner one the argument as written, so
            // "Login" and "login" that lead to one file become two spellings of one module.
            spellings[*packed][call.argument].push_back(fmt::format("{}:{}", *from, call.line));
        }
    }
    std::vector<std::string> lines;
    for (const auto& [module, places] : spellings) {
        // A single spelling gives a single copy, however many places use it.
        if (places.size() < 2) continue;
        std::vector<std::string> each;
        for (const auto& [spelling, at] : places) {
            // Only the first place is named in full: three places give that one "and 2 more".
            const std::string more = at.size() > 1 ? fmt::format(" and {} more", at.size() - 1) : "";
            each.push_back(fmt::format("\"{}\" ({}{})", Shown(spelling), at.front(), more));
        }
        lines.push_back(fmt::format(
            "{}: require names it as {}, and the game loads a copy for each name, so that what one changes the "
            "others do not see",
            pathOfModule.at(module), fmt::join(each, " and as ")));
    }
    return lines;
}

}  // namespace tavimor::pack
